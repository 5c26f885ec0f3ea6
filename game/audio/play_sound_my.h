// PlaySoundMy: one-shot effects from a pool of sources, each with a slight random spread of
// volume and pitch.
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

class PlaySoundMy : public engine::Component {
public:
    /// Plays `Clip` once on the first source of the pool that is not playing, at a volume
    /// within ±0.15 of `volume` and a pitch within ±0.05 of `pitch` (drawn in that order,
    /// ends included; both stay on the source). With every source busy the sound is dropped;
    /// without a clip nothing happens.
    void PlaySound(std::shared_ptr<engine::AudioClip> Clip);

private:
    friend void registerAudioTypes(engine::ComponentRegistry& registry);

    /// The pool, in the order it is searched; absent entries are skipped.
    std::vector<engine::Ref<engine::SoundSource>> Sus;
    float volume = 0.9f;
    float pitch = 1;
};

}  // namespace game
