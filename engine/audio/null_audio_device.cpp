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

int NullAudioDevice::sampleRate() const { return mixer_.sampleRate(); }

void NullAudioDevice::advance(double unscaledSeconds) {
    if (!(unscaledSeconds > 0)) return;
    elapsed_ += std::min(unscaledSeconds, kMaxStepSeconds);
    const int64_t target = int64_t(std::floor(elapsed_ * mixer_.sampleRate() + 1e-6));
    while (framesMixed_ < target) {
        const int frames = int(std::min<int64_t>(kBlockFrames, target - framesMixed_));
        mixer_.mix(block_.data(), frames);
        framesMixed_ += frames;
        if (listener_) listener_(std::span<const float>(block_.data(), size_t(frames) * 2));
    }
    mixer_.releaseFinished();
}

}  // namespace engine
