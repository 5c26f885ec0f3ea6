// MusicZone: a trigger area with its own music, reported to the scene's MusicManager when the
// player enters and leaves it.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class AudioClip;
class Collider;
class ComponentRegistry;
}  // namespace engine

namespace game {

void registerAudioTypes(engine::ComponentRegistry& registry);

/// Every collider whose object carries `playerTag` counts, the hero's solid collider and its
/// sensor alike: the first of them entering lists the zone, the first leaving unlists it.
/// Enters and exits reach the zone even while it is disabled; without a live manager they
/// are ignored.
class MusicZone : public engine::Component {
public:
    /// The zone's music; without one the manager's default clip plays while it is chosen.
    std::shared_ptr<engine::AudioClip> clip;
    /// Music volume, 0 to 1.
    float volume = 0.9f;
    /// Higher wins where zones overlap.
    int priority = 0;
    /// The tag of the objects that count as the player.
    std::string playerTag = "Player";

    /// Finds the object's collider and makes it a trigger (also an authoring command, so a
    /// scene file can be brought in line).
    void Reset();

    void onCreate() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    friend void registerAudioTypes(engine::ComponentRegistry& registry);

    bool isPlayer(const engine::Collider& other) const;

    engine::Ref<engine::Collider> _col;
};

}  // namespace game
