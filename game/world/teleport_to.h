// TeleportTo: moves one object onto another's x, y or both, called from scene data.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace game {

/// Each operation does nothing while `target` or `movableObject` is unset.
class TeleportTo : public engine::Component {
public:
    engine::Ref<engine::SceneObject> target;
    engine::Ref<engine::SceneObject> movableObject;

    /// movableObject takes the x of target, keeping its y and z.
    void MoveToTargetX();
    /// movableObject takes the y of target, keeping its x and z.
    void MoveToTargetY();
    /// movableObject takes the x and y of target, keeping its z.
    void MoveToTargetXY();

private:
    void moveTo(bool x, bool y);
};

}  // namespace game
