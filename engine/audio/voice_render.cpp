#include "engine/audio/voice_render.h"

#include <algorithm>
#include <cmath>

namespace engine::audio_detail {
namespace {

// Resampling keeps the position in 32.32 fixed point inside a block: exact steps, no float
// to int conversion per frame. Clips are far shorter than 2^32 frames.
constexpr int kFracBits = 32;
constexpr double kFracScale = 4294967296.0;  // 2^32
constexpr float kFracToFloat = 1.0f / 4294967296.0f;

void endVoice(Voice& v) {
    v.active = false;
    v.paused = false;
    v.position = 0;
}

// Moves the voice on without producing sound (a silent source still keeps time).
void advanceSilently(Voice& v, bool loop, double step, int frames, int64_t length) {
    double pos = v.position + step * frames;
    if (pos >= double(length)) {
        if (!loop) return endVoice(v);
        pos = std::fmod(pos, double(length));
    }
    v.position = pos;
}

// Pitch 1 at the output rate on a whole frame: a straight scaled copy, `kStride` samples per
// frame (0: `stride` given at run time) with the right channel at `right`.
template <int kStride>
void copyRun(const float* src, int stride, int right, float gain, float* dst, int64_t frames) {
    const int s = kStride ? kStride : stride;
    for (int64_t k = 0; k < frames; ++k) {
        dst[2 * k] += gain * src[k * s];
        dst[2 * k + 1] += gain * src[k * s + right];
    }
}

// Linear interpolation over frames whose next frame lies inside the clip, so the loop needs
// no bounds checks.
template <int kStride>
void interpolateRun(const float* data, int stride, int right, uint64_t& pos, uint64_t step,
                    float gain, float* dst, int64_t frames) {
    const int s = kStride ? kStride : stride;
    uint64_t p = pos;
    for (int64_t k = 0; k < frames; ++k) {
        const float* a = data + (p >> kFracBits) * s;
        const float f = float(uint32_t(p)) * kFracToFloat;
        dst[2 * k] += gain * (a[0] + (a[s] - a[0]) * f);
        dst[2 * k + 1] += gain * (a[right] + (a[s + right] - a[right]) * f);
        p += step;
    }
    pos = p;
}

void copyFrames(const float* src, int channels, int right, float gain, float* dst, int64_t n) {
    if (channels == 1)
        copyRun<1>(src, 1, 0, gain, dst, n);
    else if (channels == 2)
        copyRun<2>(src, 2, 1, gain, dst, n);
    else
        copyRun<0>(src, channels, right, gain, dst, n);
}

void interpolateFrames(const float* data, int channels, int right, uint64_t& pos, uint64_t step,
                       float gain, float* dst, int64_t n) {
    if (channels == 1)
        interpolateRun<1>(data, 1, 0, pos, step, gain, dst, n);
    else if (channels == 2)
        interpolateRun<2>(data, 2, 1, pos, step, gain, dst, n);
    else
        interpolateRun<0>(data, channels, right, pos, step, gain, dst, n);
}

}  // namespace

void renderVoice(Voice& v, bool loop, double step, float gain, float* dst, int frames) {
    if (!v.clip || !v.active || v.paused || frames <= 0 || !(step > 0)) return;
    const AudioClip& clip = *v.clip;
    const int64_t length = clip.samples();
    const int channels = clip.channels();
    const int right = channels > 1 ? 1 : 0;
    const float* data = clip.data().data();
    if (gain == 0.0f) return advanceSilently(v, loop, step, frames, length);

    if (step == 1.0 && v.position == std::floor(v.position)) {
        int64_t pos = int64_t(v.position);
        int done = 0;
        while (done < frames) {
            int64_t run = std::min<int64_t>(frames - done, length - pos);
            copyFrames(data + pos * channels, channels, right, gain, dst + 2 * done, run);
            done += int(run);
            pos += run;
            if (pos >= length) {
                if (!loop) return endVoice(v);
                pos = 0;
            }
        }
        v.position = double(pos);
        return;
    }

    const uint64_t lengthFx = uint64_t(length) << kFracBits;
    // The last position whose next frame is still inside the clip.
    const uint64_t safeEnd = length >= 2 ? (uint64_t(length - 1) << kFracBits) - 1 : 0;
    const uint64_t stepFx = std::max<uint64_t>(1, uint64_t(std::llround(step * kFracScale)));
    uint64_t pos = uint64_t(v.position * kFracScale);
    int done = 0;
    while (done < frames) {
        if (pos >= lengthFx) {
            if (!loop) return endVoice(v);
            pos %= lengthFx;
        }
        if (length >= 2 && pos <= safeEnd) {
            int64_t run = std::min<int64_t>(frames - done, int64_t((safeEnd - pos) / stepFx) + 1);
            interpolateFrames(data, channels, right, pos, stepFx, gain, dst + 2 * done, run);
            done += int(run);
            continue;
        }
        // The clip's last frame: its successor is the first frame when looping, else itself.
        const float* a = data + (length - 1) * channels;
        const float* b = loop ? data : a;
        const float f = float(uint32_t(pos)) * kFracToFloat;
        dst[2 * done] += gain * (a[0] + (b[0] - a[0]) * f);
        dst[2 * done + 1] += gain * (a[right] + (b[right] - a[right]) * f);
        pos += stepFx;
        ++done;
    }
    if (pos >= lengthFx) {
        if (!loop) return endVoice(v);
        pos %= lengthFx;
    }
    v.position = double(pos) / kFracScale;
}

}  // namespace engine::audio_detail
