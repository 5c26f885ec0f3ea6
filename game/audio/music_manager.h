// MusicManager: the scene's music follows the zones the player stands in, crossfaded between
// two looping sources on unscaled time.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/instance.h"
#include "engine/core/object.h"

namespace engine {
class AudioClip;
class ComponentRegistry;
class SoundSource;
}  // namespace engine

namespace game {

class MusicZone;

void registerAudioTypes(engine::ComponentRegistry& registry);

/// Keeps the zones the player is in, in order of entering, and plays the clip of the one with
/// the highest priority (ties: the one entered last); with no zone, or a chosen zone without a
/// clip, the default clip; with no default clip, silence. A new clip is crossfaded in on the
/// idle source, a new volume for the playing clip is a 0.2 s fade. Fades step once per
/// rendered frame on unscaled time, so skip mode and the game speed leave them alone; at most
/// one runs.
///
/// A listed zone that is destroyed stays listed (nothing tells the manager); the next
/// evaluation drops it without ever choosing it.
class MusicManager : public engine::Component {
public:
    /// The scene's single manager; reads as absent once that manager is destroyed.
    static engine::InstanceSlot<MusicManager> Instance;

    /// Lists the zone (once) and re-evaluates; a zone already listed changes nothing.
    void EnterZone(MusicZone* zone);
    /// Unlists the zone and re-evaluates, only if it was listed.
    void ExitZone(MusicZone* zone);
    /// Chooses what is to be heard and starts it.
    void EvaluateMusic();
    /// Brings `clip` in at `volume`: a volume fade when it already plays on the active source,
    /// otherwise a crossfade from the active source to the idle one, which becomes active.
    void Play(std::shared_ptr<engine::AudioClip> clip, float volume);
    /// Puts `clip` on the active source at once and silences the idle one; no fade.
    void ImmediatePlay(std::shared_ptr<engine::AudioClip> clip, float volume);
    /// Fades both sources to 0 over the fade duration; they keep playing, so the same clip
    /// later resumes where it is.
    void FadeToSilence();
    /// Scene-called: a new default clip and volume (clamped to 0..1), then an evaluation.
    void SetDefaultMusic(std::shared_ptr<engine::AudioClip> clip, float volume);

    /// The source carrying the music meant to be heard.
    engine::SoundSource* GetActiveSource() const;
    /// The source the next clip is loaded into.
    engine::SoundSource* GetIdleSource() const;
    /// Makes a child object named `name` with a sound source and returns the source.
    engine::SoundSource* CreateChildSource(const std::string& name);

    /// The zones listed now (absent entries are dropped at the next evaluation).
    const std::vector<engine::Ref<MusicZone>>& activeZones() const { return _activeZones; }
    /// True while a fade routine runs.
    bool fading() const { return _fadeRoutine != 0; }

    void onCreate() override;

private:
    friend void registerAudioTypes(engine::ComponentRegistry& registry);

    engine::Routine Crossfade(engine::Ref<engine::SoundSource> from,
                              engine::Ref<engine::SoundSource> to, float targetVolume);
    engine::Routine FadeVolumes(engine::Ref<engine::SoundSource> a,
                                engine::Ref<engine::SoundSource> b, float volA, float volB,
                                float duration);
    /// Stops the running fade, if any, and starts `fade` in its place.
    void startFade(engine::Routine fade);
    void stopFade();

    engine::Ref<engine::SoundSource> _sourceA;
    engine::Ref<engine::SoundSource> _sourceB;
    float _fadeDuration = 1.5f;
    std::shared_ptr<engine::AudioClip> _defaultClip;
    float _defaultVolume = 0.8f;

    std::vector<engine::Ref<MusicZone>> _activeZones;
    engine::RoutineId _fadeRoutine = 0;
    bool _useA = true;
};

}  // namespace game
