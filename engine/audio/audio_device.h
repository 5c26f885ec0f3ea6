// Where the mix goes: the device interface and the choice between SDL and the null sink.
#pragma once

#include <memory>

namespace engine {

class Mixer;

/// Pulls the mix out of a Mixer at the device's pace. The game calls advance() once per
/// frame with the frame's unscaled step, so game speed and a time scale of 0 never reach it.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    /// Called once per frame on the main thread with the unscaled frame time. The null sink
    /// mixes exactly that much audio here; the SDL device (which pulls on its own thread)
    /// only tidies up.
    virtual void advance(double unscaledSeconds) = 0;
    /// Output frames per second.
    virtual int sampleRate() const = 0;
    /// "null" or "sdl", for logs.
    virtual const char* kind() const = 0;
};

/// The null sink when `headless`, else the SDL device; if SDL's audio cannot open, a warning
/// says why and the null sink is used, so the game runs on without sound.
std::unique_ptr<AudioDevice> openAudioDevice(Mixer& mixer, bool headless);

}  // namespace engine
