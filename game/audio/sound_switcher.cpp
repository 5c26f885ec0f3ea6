/*
 * Plays clips from an indexed list through the SoundSource on its own object and drives that
 * source's pitch while Pitched is on. The source is looked up once, in onCreate; if it is absent,
 * playback does nothing and the sweep only advances its counter.
 */
#include "game/audio/sound_switcher.h"

#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_source.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"

namespace game {

void SoundSwitcher::onCreate() {
    audioSource = getComponent<engine::SoundSource>();
}

void SoundSwitcher::onFrame() {
    if (!Pitched) return;
    timeCounter += time().deltaTime;
    // Maps the sine from -1..1 to 0..1, so a sweep begins midway between the bounds. With bounds
    // 0.8 and 1.2 the pitch is 1.0 at counter 0 and 1.2 at π/2.
    const float s = engine::clamp01(0.5f * std::sin(timeCounter) + 0.5f);
    if (auto* source = audioSource.get()) source->setPitch(MinPtched + s * (MaxPtched - MinPtched));
}

void SoundSwitcher::PlayAudioClip(int clipIndex) {
    if (clipIndex < 0 || clipIndex >= static_cast<int>(audioClips.size())) {
        engine::Log::warning("Индекс {0} выходит за пределы массива аудиоклипов.", clipIndex);
        return;
    }
    const auto& clip = audioClips[static_cast<size_t>(clipIndex)];
    if (!clip) {
        engine::Log::warning("Аудиоклип с индексом {0} не назначен.", clipIndex);
        return;
    }
    engine::SoundSource* source = audioSource.get();
    if (!source) return;
    // The clip already set is not stopped first: play() restarts it.
    if (source->clip() != clip) {
        if (source->clip()) StopAudio();
        source->setClip(clip);
    }
    source->play();
}

void SoundSwitcher::StopAudio() {
    engine::SoundSource* source = audioSource.get();
    if (source && source->isPlaying()) source->stop();
}

}  // namespace game
