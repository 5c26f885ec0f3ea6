// The SDL audio device: SDL's audio thread pulls the mix through a callback.
#pragma once

#include <SDL.h>

#include <memory>

#include "engine/audio/audio_device.h"
#include "engine/audio/mixer.h"

namespace engine {

/// Opens an SDL playback device (stereo float at the mixer's rate; SDL converts to whatever
/// the hardware takes) whose callback runs Mixer::mix on SDL's audio thread.
///
/// This is the one place the program has a second thread, and it is SDL's. The device
/// installs itself as the mixer's AudioLock (SDL_LockAudioDevice), so every mixer and player
/// call from the main thread waits for a callback in progress, and the callback, which SDL
/// runs with that same lock held, never sees half-made changes. The callback does nothing but
/// mix: it logs nothing, frees no clip (the main thread does, in advance()) and calls back
/// into no game code.
class SdlAudioDevice : public AudioDevice, private AudioLock {
public:
    /// Opens and starts the device for `mixer`, or logs why not and returns null.
    static std::unique_ptr<SdlAudioDevice> open(Mixer& mixer);
    /// Stops the callback, detaches from the mixer and closes the device.
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    /// The device pulls by itself; here the main thread only frees finished one-shots.
    void advance(double unscaledSeconds) override;
    int sampleRate() const override { return mixer_.sampleRate(); }
    const char* kind() const override { return "sdl"; }

private:
    SdlAudioDevice(Mixer& mixer, SDL_AudioDeviceID id) : mixer_(mixer), id_(id) {}
    static void SDLCALL callback(void* user, Uint8* stream, int length);
    void lock() override { SDL_LockAudioDevice(id_); }
    void unlock() override { SDL_UnlockAudioDevice(id_); }

    Mixer& mixer_;
    SDL_AudioDeviceID id_;
};

}  // namespace engine
