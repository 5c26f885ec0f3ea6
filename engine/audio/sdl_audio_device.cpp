#include "engine/audio/sdl_audio_device.h"

#include "engine/audio/null_audio_device.h"
#include "engine/core/log.h"

namespace engine {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::open(Mixer& mixer) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::warning("Audio: SDL audio could not start: {}", SDL_GetError());
        return nullptr;
    }
    // The device object exists before SDL can call back, so the callback's user pointer
    // is valid from the first call; the callback starts only at SDL_PauseAudioDevice below.
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice(mixer, 0));
    SDL_AudioSpec want{};
    want.freq = mixer.sampleRate();
    want.format = AUDIO_F32SYS;
    want.channels = Uint8(Mixer::kChannels);
    want.samples = 1024;
    want.callback = &SdlAudioDevice::callback;
    want.userdata = device.get();
    SDL_AudioSpec have{};
    SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (id == 0) {
        Log::warning("Audio: no SDL playback device: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    device->id_ = id;
    mixer.setAudioLock(device.get());
    SDL_PauseAudioDevice(id, 0);
    Log::info("Audio: SDL device \"{}\" at {} Hz", SDL_GetCurrentAudioDriver(), have.freq);
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    // Closing waits for a running callback to finish; only then may the lock go.
    SDL_CloseAudioDevice(id_);
    mixer_.setAudioLock(nullptr);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SDLCALL SdlAudioDevice::callback(void* user, Uint8* stream, int length) {
    auto* self = static_cast<SdlAudioDevice*>(user);
    const int frames = length / int(sizeof(float) * Mixer::kChannels);
    self->mixer_.mix(reinterpret_cast<float*>(stream), frames);
}

void SdlAudioDevice::advance(double) {
    mixer_.releaseFinished();
}

std::unique_ptr<AudioDevice> openAudioDevice(Mixer& mixer, bool headless) {
    if (!headless) {
        if (auto device = SdlAudioDevice::open(mixer)) return device;
        Log::warning("Audio: playing into the null sink instead");
    }
    return std::make_unique<NullAudioDevice>(mixer);
}

}  // namespace engine
