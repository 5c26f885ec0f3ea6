// The audio service: the process mixer and its device, advanced once per frame.
#pragma once

#include <memory>

#include "engine/audio/audio_device.h"
#include "engine/audio/mixer.h"
#include "engine/core/frame_system.h"

namespace engine {

class Engine;

/// Owns the process mixer and its device, provides both to the engine's process services
/// (sources find the Mixer there) and, at the end of every frame, hands the device the
/// frame's unscaled step: headless, that is when the frame's audio is mixed, so a time scale
/// of 0 or a game-speed change never reaches the mix.
class AudioSystem : public FrameSystem {
public:
    /// Opens the null sink when `headless`, else an SDL device (falling back to the null sink).
    AudioSystem(Engine& engine, bool headless, int sampleRate = 48000);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    Mixer& mixer() { return mixer_; }
    AudioDevice& device() { return *device_; }

    /// Step 8: advance the device by the frame's unscaled time.
    void onEndOfFrame(Scene& scene) override;

private:
    Engine& engine_;
    Mixer mixer_;
    std::unique_ptr<AudioDevice> device_;  // declared after the mixer, so it closes first
};

}  // namespace engine
