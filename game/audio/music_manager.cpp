/*
 * Turns the list of zones the player stands in into one choice of clip and carries it out on two
 * sound sources that swap roles. Zone changes and a new default both end in EvaluateMusic, which
 * hands a clip to Play or falls back to FadeToSilence; these start a coroutine that moves the
 * volumes frame by frame. _useA tells which source is active and flips when a crossfade starts,
 * not when it ends. _fadeRoutine holds the id of the running fade.
 */
#include "game/audio/music_manager.h"

#include <algorithm>
#include <limits>

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_source.h"
#include "engine/core/math.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "game/audio/music_zone.h"

namespace game {

namespace {
/// Length of the fade to a new volume of the clip already playing.
constexpr float kVolumeFadeSeconds = 0.2f;
/// Shortest fade: a zero duration would divide by zero.
constexpr float kShortestFade = 0.01f;
}  // namespace

engine::InstanceSlot<MusicManager> MusicManager::Instance;

void MusicManager::onCreate() {
    // A manager that does not get the slot returns before it makes child sources or starts music.
    if (!Instance.claimOrDestroySelf(*this)) return;
    // Sources assigned in the scene data are kept; a child is made just for an absent one.
    if (!_sourceA) _sourceA = CreateChildSource("MusicSourceA");
    if (!_sourceB) _sourceB = CreateChildSource("MusicSourceB");
    for (engine::SoundSource* source : {_sourceA.get(), _sourceB.get()}) {
        if (!source) continue;
        source->setPlayOnCreate(false);
        source->setLoop(true);
        source->setVolume(0);
    }
    if (_defaultClip) ImmediatePlay(_defaultClip, _defaultVolume);
}

engine::SoundSource* MusicManager::CreateChildSource(const std::string& name) {
    engine::SceneObject& child = scene().createObject(name, &gameObject());
    return child.addComponent<engine::SoundSource>();
}

engine::SoundSource* MusicManager::GetActiveSource() const {
    return _useA ? _sourceA.get() : _sourceB.get();
}

engine::SoundSource* MusicManager::GetIdleSource() const {
    return _useA ? _sourceB.get() : _sourceA.get();
}

void MusicManager::EnterZone(MusicZone* zone) {
    if (!zone) return;
    // Another collider of the same player can report the zone again. ExitZone erases a single
    // entry, so a duplicate would keep the zone's music on after the player left.
    if (std::find(_activeZones.begin(), _activeZones.end(), zone) != _activeZones.end()) return;
    _activeZones.emplace_back(zone);
    EvaluateMusic();
}

void MusicManager::ExitZone(MusicZone* zone) {
    if (!zone) return;
    auto it = std::find(_activeZones.begin(), _activeZones.end(), zone);
    if (it == _activeZones.end()) return;
    _activeZones.erase(it);
    EvaluateMusic();
}

void MusicManager::EvaluateMusic() {
    // Destroyed zones heard no exit; they are dropped here so they are never chosen.
    std::erase_if(_activeZones, [](const engine::Ref<MusicZone>& z) { return !z; });
    MusicZone* chosen = nullptr;
    if (!_activeZones.empty()) {
        // Starting from the lowest int lets zones with negative priorities win too. With
        // priorities 1, 5, 5 in order of entering, highest is 5 and the walk from the end picks
        // the third zone.
        int highest = std::numeric_limits<int>::min();
        for (const auto& zone : _activeZones) highest = std::max(highest, zone->priority);
        // From the end: among equal priorities the zone entered last wins.
        for (auto it = _activeZones.rbegin(); it != _activeZones.rend(); ++it) {
            if ((*it)->priority == highest) {
                chosen = it->get();
                break;
            }
        }
    }
    // A chosen zone without a clip leads to the default clip, not to the zone with the next lower
    // priority.
    if (chosen && chosen->clip)
        Play(chosen->clip, chosen->volume);
    else if (_defaultClip)
        Play(_defaultClip, _defaultVolume);
    else
        FadeToSilence();
}

void MusicManager::Play(std::shared_ptr<engine::AudioClip> clip, float volume) {
    engine::SoundSource* active = GetActiveSource();
    engine::SoundSource* idle = GetIdleSource();
    if (!active || !idle) return;
    if (active->clip() == clip && active->isPlaying()) {
        if (engine::approxEqual(active->volume(), volume)) return;
        // The idle source is driven to 0 as well, because a crossfade cut short here may have left
        // it audible.
        startFade(FadeVolumes(active, idle, volume, 0, kVolumeFadeSeconds));
        return;
    }
    // setClip rewinds and stops; the same clip only needs the rewind.
    if (idle->clip() != clip) idle->setClip(clip);
    idle->setTime(0);
    idle->setVolume(0);
    idle->setLoop(true);
    idle->play();
    // The routine is handed both sources directly, so the flip below does not disturb it. After
    // the flip, a Play during the fade compares its clip with the incoming one.
    startFade(Crossfade(active, idle, engine::clamp01(volume)));
    _useA = !_useA;
}

// Used on creation, when there is nothing to fade from. Each source is checked by itself, so a
// missing one does not hold back the other.
void MusicManager::ImmediatePlay(std::shared_ptr<engine::AudioClip> clip, float volume) {
    engine::SoundSource* active = GetActiveSource();
    engine::SoundSource* idle = GetIdleSource();
    if (active) {
        if (active->clip() != clip) active->setClip(clip);
        active->setVolume(engine::clamp01(volume));
        active->play();
    }
    if (idle) {
        idle->stop();
        idle->setClip(nullptr);
    }
}

void MusicManager::FadeToSilence() {
    engine::SoundSource* active = GetActiveSource();
    engine::SoundSource* idle = GetIdleSource();
    if (!active || !idle) return;
    startFade(FadeVolumes(active, idle, 0, 0, _fadeDuration));
}

void MusicManager::SetDefaultMusic(std::shared_ptr<engine::AudioClip> clip, float volume) {
    _defaultClip = std::move(clip);
    _defaultVolume = engine::clamp01(volume);
    // While a zone with its own clip is chosen, the new default is just stored and is heard once
    // an evaluation falls back to it.
    EvaluateMusic();
}

void MusicManager::stopFade() {
    // Id 0 stands for no fade, which fading() relies on.
    if (_fadeRoutine != 0) stopRoutine(_fadeRoutine);
    _fadeRoutine = 0;
}

void MusicManager::startFade(engine::Routine fade) {
    // The old fade has to stop first, or two routines would write the same volumes every frame.
    stopFade();
    _fadeRoutine = startRoutine(std::move(fade));
}

// Takes Refs because a source can be destroyed while the routine is suspended, so each is tested
// again after every wait. With a 1.5 s fade from 0.8 to a target of 0.9, 0.75 s gives k = 0.5 and
// volumes 0.4 and 0.45.
engine::Routine MusicManager::Crossfade(engine::Ref<engine::SoundSource> from,
                                        engine::Ref<engine::SoundSource> to, float targetVolume) {
    float t = 0;
    const float d = std::max(_fadeDuration, kShortestFade);
    const float s = from ? from->volume() : 0.0f;
    while (t < d) {
        t += time().unscaledDeltaTime;
        const float k = engine::clamp01(t / d);
        if (from) from->setVolume(s + (0 - s) * k);
        if (to) to->setVolume(k * targetVolume);
        co_await engine::nextFrame();
    }
    if (from) {
        from->setVolume(0);
        from->stop();
    }
    if (to) to->setVolume(targetVolume);
    // The routine clears its own id on ending, so stopFade does not try to stop a finished one.
    _fadeRoutine = 0;
}

// Moves both volumes in a straight line from their values at the start and stops neither source.
// From 0.8 to 0.5 over 0.2 s, the volume after 0.1 s is 0.65.
engine::Routine MusicManager::FadeVolumes(engine::Ref<engine::SoundSource> a,
                                          engine::Ref<engine::SoundSource> b, float volA,
                                          float volB, float duration) {
    float t = 0;
    const float sa = a ? a->volume() : 0.0f;
    const float sb = b ? b->volume() : 0.0f;
    duration = std::max(duration, kShortestFade);
    while (t < duration) {
        t += time().unscaledDeltaTime;
        const float k = engine::clamp01(t / duration);
        if (a) a->setVolume(sa + k * (volA - sa));
        if (b) b->setVolume(sb + k * (volB - sb));
        co_await engine::nextFrame();
    }
    if (a) a->setVolume(volA);
    if (b) b->setVolume(volB);
    _fadeRoutine = 0;
}

}  // namespace game
