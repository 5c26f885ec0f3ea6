/*
 * Turns a playhead into what a clip shows: track values for a time in seconds, and a sprite frame
 * for a normalised time in which 1 is one whole pass. Looping clips use the fraction of the
 * normalised time, others clamp it to 0..1. The frame lookup also reports the span over which its
 * answer holds.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

std::array<float, 4> PropertyTrack::sample(float t) const {
    if (keys.empty()) return {};
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                 [](float v, const Keyframe& k) { return v < k.time; });
    // For a t between the first and last key times, upper_bound stops at the first key later than
    // t, so the key before it exists. Keys at 0 s and 2 s with values 10 and 20 give u = 0.25 and
    // 12.5 at t = 0.5.
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    if (interpolation == Interpolation::Step || b.time <= a.time) return a.value;
    float u = (t - a.time) / (b.time - a.time);
    std::array<float, 4> out{};
    for (size_t i = 0; i < out.size(); ++i) out[i] = a.value[i] + (b.value[i] - a.value[i]) * u;
    return out;
}

// With a length of 2 s, 2.25 gives 0.5 s when looping and 2 s when not. Because floor rounds down,
// a looping -0.25 wraps to 0.75, which is 1.5 s.
float AnimationClip::localTime(double normalisedTime) const {
    if (!std::isfinite(normalisedTime)) normalisedTime = 0;
    double u =
        loop ? normalisedTime - std::floor(normalisedTime) : std::clamp(normalisedTime, 0.0, 1.0);
    return static_cast<float>(u * length);
}

int AnimationClip::frameAt(double normalisedTime) const {
    double from, to, pass;
    return frameAt(normalisedTime, from, to, pass);
}

void AnimationClip::frameSpanOf(int index, double pass, double& from, double& to) const {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    int last = static_cast<int>(frames.size()) - 1;
    from = pass + index * frameSpan;
    // The last frame runs to the end of the pass, not just for one frameSpan: four frames with a
    // span of 0.125 leave the last one showing from 0.375 to 1.
    to = index == last ? pass + 1 : pass + (index + 1) * frameSpan;
    if (!loop) {
        // Without looping, time outside 0..1 is clamped, so the end frames also cover everything
        // before and after the clip.
        if (index == 0) from = -kInf;
        if (index == last) to = kInf;
    }
}

int AnimationClip::frameAt(double t, double& from, double& to, double& pass) const {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    if (frames.empty()) {
        from = -kInf;
        to = kInf;
        // Without frames the answer holds for all time, and pass is left unwritten.
        return -1;
    }
    if (!std::isfinite(t)) t = 0;
    int last = static_cast<int>(frames.size()) - 1;
    pass = 0;
    // For non-negative t the integer cast equals floor, and the upper bound keeps it within
    // int64_t. Negative times need floor itself: -0.25 lies in pass -1 with u = 0.75.
    if (loop)
        pass = t >= 0 && t < 4.0e15 ? static_cast<double>(static_cast<int64_t>(t)) : std::floor(t);
    double u = loop ? t - pass : std::clamp(t, 0.0, 1.0);
    // The clamp holds the last frame when the pass is longer than the frames: at 8 frames per pass
    // with four frames, u = 0.9 gives 7, reduced to 3.
    int index = std::clamp(static_cast<int>(u * framesPerPass), 0, last);
    frameSpanOf(index, pass, from, to);
    // Rounding may leave t just outside the span it was measured in: widen the span to hold it.
    if (!(t >= from)) from = t;
    // The end is exclusive, so it has to be at least the next double above t.
    if (!(t < to)) to = std::nextafter(t, kInf);
    return index;
}

}  // namespace engine
