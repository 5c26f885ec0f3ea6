// SoundSwitcher: plays one of a list of clips on its source by index, and sweeps the source's
// pitch slowly up and down while `Pitched` is on.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class AudioClip;
class ComponentRegistry;
class SoundSource;
}  // namespace engine

namespace game {

void registerAudioTypes(engine::ComponentRegistry& registry);

/// The game-speed setting turns the sweep off and sets the source's pitch itself, so
/// `Pitched` and `audioSource` are public.
class SoundSwitcher : public engine::Component {
public:
    /// The clips, addressed by index from 0; a slot may be empty.
    std::vector<std::shared_ptr<engine::AudioClip>> audioClips;
    /// The source that plays the clips: the object's own, found on creation.
    engine::Ref<engine::SoundSource> audioSource;
    /// Pitch sweep on.
    bool Pitched = false;

    /// Plays the clip at `clipIndex` (from 0); a playing one restarts. An index out of range
    /// or an empty slot is a warning and changes nothing.
    void PlayAudioClip(int clipIndex);
    /// Stops the source if it plays.
    void StopAudio();

    /// Game seconds the sweep has run.
    float sweepTime() const { return timeCounter; }

    void onCreate() override;
    /// The sweep, on the scaled frame step: one full cycle takes 2π game seconds.
    void onFrame() override;

private:
    friend void registerAudioTypes(engine::ComponentRegistry& registry);

    float MinPtched = 0;
    float MaxPtched = 0;
    float timeCounter = 0;
};

}  // namespace game
