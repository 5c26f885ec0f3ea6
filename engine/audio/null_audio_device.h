// The headless audio sink: mixes on the main thread as far as the unscaled clock has run.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/audio/audio_device.h"

namespace engine {

/// Mixes into nowhere, paced by advance(): after a total of T unscaled seconds it has mixed
/// exactly floor(T · rate) frames, however the time was split into calls, so every run hears
/// the same mix. Each step is counted in whole nanoseconds (rounded), so float frame steps
/// such as 0.02f add up to the round figures they stand for. An optional listener receives
/// each mixed block (tests, capture).
class NullAudioDevice : public AudioDevice {
public:
    /// The longest step one advance() mixes; a longer one is cut to it, as a real device
    /// drops what it could not play during a stall.
    static constexpr double kMaxStepSeconds = 1.0;

    explicit NullAudioDevice(Mixer& mixer);
    /// Mixes the audio that `unscaledSeconds` more of real time stands for. Negative or NaN
    /// steps are ignored.
    void advance(double unscaledSeconds) override;
    int sampleRate() const override;
    const char* kind() const override { return "null"; }

    /// Receives every mixed block, interleaved stereo, on the main thread inside advance().
    void setListener(std::function<void(std::span<const float>)> listener) {
        listener_ = std::move(listener);
    }
    /// Frames mixed so far.
    int64_t framesMixed() const { return framesMixed_; }

private:
    Mixer& mixer_;
    int64_t elapsedNanoseconds_ = 0;
    int64_t framesMixed_ = 0;
    std::vector<float> block_;
    std::function<void(std::span<const float>)> listener_;
};

}  // namespace engine
