// TeleportScene: moves the hero to the same spot on another floor, snaps the following virtual
// camera along and fades an overlay out over the jump.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
struct Material;
class SceneObject;
class VirtualCamera;
}  // namespace engine

namespace game {

/// Runs when the hero's solid body enters the trigger (its sensor is ignored), and on
/// TeleportToOtherFloor. The overlay fade is a routine owned by the component, once per
/// rendered frame, clearing at 4 alpha per second.
class TeleportScene : public engine::Component {
public:
    /// The floor the hero leaves.
    engine::Ref<engine::SceneObject> thisFloor;
    /// The floor the hero arrives on.
    engine::Ref<engine::SceneObject> anotherFloor;
    /// The hero.
    engine::Ref<engine::SceneObject> player;
    /// The virtual camera that follows the hero.
    engine::Ref<engine::VirtualCamera> virtualCamera;
    /// An optional overlay material that hides the jump.
    std::shared_ptr<engine::Material> trans;

    /// Puts the hero at the point of anotherFloor matching its point on thisFloor and keeps
    /// the camera's offset from it.
    void TeleportToOtherFloor();

    void onTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine overlayFade();

    engine::RoutineId fading = 0;
};

}  // namespace game
