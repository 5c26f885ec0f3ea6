/*
 * Builds a WAV image in memory: a fixed 44-byte header, then the samples as 16-bit integers, with
 * numbers written low byte first.
 */
#include "engine/audio/wav_writer.h"

#include <cmath>
#include <string_view>

namespace engine {
namespace {

void putText(std::vector<uint8_t>& out, std::string_view tag) {
    out.insert(out.end(), tag.begin(), tag.end());
}

void putU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

void putU16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

int16_t pcm16(float s) {
    // The negated test also catches NaN, which becomes silence instead of reaching the integer
    // conversion.
    if (!(s > -1.0f)) s = std::isnan(s) ? 0.0f : -1.0f;
    if (s > 1.0f) s = 1.0f;
    return int16_t(std::nearbyint(double(s) * 32767.0));
}

}  // namespace

std::vector<uint8_t> encodeWav(const AudioClip& clip) {
    const uint32_t channels = uint32_t(clip.channels());
    const uint32_t rate = uint32_t(clip.frequency());
    const uint32_t dataBytes = uint32_t(clip.data().size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    putText(out, "RIFF");
    // This size leaves out the 8 bytes of the tag and the size itself. A stereo clip of 100 frames
    // has 400 data bytes, so 436 is written and the result is 444 bytes long.
    putU32(out, 36 + dataBytes);
    putText(out, "WAVE");
    putText(out, "fmt ");
    putU32(out, 16);
    putU16(out, 1);  // PCM
    putU16(out, uint16_t(channels));
    putU32(out, rate);
    putU32(out, rate * channels * 2);
    putU16(out, uint16_t(channels * 2));
    putU16(out, 16);
    putText(out, "data");
    putU32(out, dataBytes);
    for (float s : clip.data()) putU16(out, uint16_t(pcm16(s)));
    return out;
}

}  // namespace engine
