// MyAnimationDoor: a door shown by the animation bool "Bool" alone: false when a character
// body arrives, true when one leaves.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class AnimationController;
}  // namespace engine

namespace game {

/// Same filter as Door (solid colliders tagged "Player" or "NPC"), no counting: the first exit
/// closes it.
class MyAnimationDoor : public engine::Component {
public:
    enum class status { open = 0, close = 1 };

    /// Whether the door stands open or closed now.
    status state() const { return now; }

    void onStart() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    engine::Ref<engine::AnimationController> animator;
    status now = status::close;
};

}  // namespace game
