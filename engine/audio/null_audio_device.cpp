#include "engine/audio/null_audio_device.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/mixer.h"

namespace engine {
namespace {
constexpr int kBlockFrames = 1024;
}

NullAudioDevice::NullAudioDevice(Mixer& mixer)
    : mixer_(mixer), block_(size_t(kBlockFrames) * Mixer::kChannels) {}

int NullAudioDevice::sampleRate() const {
    return mixer_.sampleRate();
}

void NullAudioDevice::advance(double unscaledSeconds) {
    if (!(unscaledSeconds > 0)) return;
    constexpr int64_t kNano = 1000000000;
    elapsedNanoseconds_ += std::llround(std::min(unscaledSeconds, kMaxStepSeconds) * 1e9);
    const int64_t rate = mixer_.sampleRate();
    // Split so the product stays inside 64 bits for any run length.
    const int64_t target =
        elapsedNanoseconds_ / kNano * rate + elapsedNanoseconds_ % kNano * rate / kNano;
    while (framesMixed_ < target) {
        const int frames = int(std::min<int64_t>(kBlockFrames, target - framesMixed_));
        mixer_.mix(block_.data(), frames);
        framesMixed_ += frames;
        if (listener_) listener_(std::span<const float>(block_.data(), size_t(frames) * 2));
    }
    mixer_.releaseFinished();
}

}  // namespace engine
