#include "engine/audio/audio_system.h"

#include "engine/core/engine.h"

namespace engine {

AudioSystem::AudioSystem(Engine& engine, bool headless, int sampleRate)
    : engine_(engine), mixer_(sampleRate), device_(openAudioDevice(mixer_, headless)) {
    engine_.addSystem(this);
    engine_.services().provide<Mixer>(&mixer_);
    engine_.services().provide<AudioSystem>(this);
}

AudioSystem::~AudioSystem() {
    engine_.removeSystem(this);
    engine_.services().remove<Mixer>();
    engine_.services().remove<AudioSystem>();
}

void AudioSystem::onEndOfFrame(Scene&) {
    device_->advance(engine_.time().unscaledDeltaTime);
}

}  // namespace engine
