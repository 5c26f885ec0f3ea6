#include "game/audio/play_sound_my.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_source.h"
#include "engine/core/random.h"

namespace game {

namespace {
constexpr float kVolumeSpread = 0.15f;
constexpr float kPitchSpread = 0.05f;
}  // namespace

void PlaySoundMy::PlaySound(std::shared_ptr<engine::AudioClip> Clip) {
    if (!Clip) return;
    for (const auto& ref : Sus) {
        engine::SoundSource* source = ref.get();
        if (!source || source->isPlaying()) continue;
        // Volume first, then pitch: the draw order is part of what a fixed seed reproduces.
        const float v = random().range(volume - kVolumeSpread, volume + kVolumeSpread);
        const float p = random().range(pitch - kPitchSpread, pitch + kPitchSpread);
        source->setVolume(v);
        source->setPitch(p);
        source->playOneShot(std::move(Clip));
        return;
    }
}

}  // namespace game
