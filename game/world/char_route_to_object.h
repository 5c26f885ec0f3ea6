// CharRouteToObject: turns a character's facing toward a target object while it stands, faces a
// named side, and remembers and restores a facing.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class AnimationController;
}  // namespace engine

namespace game {

class CharRouteToObject : public engine::Component {
public:
    /// The object faced while the character stands; none at creation.
    engine::Ref<engine::SceneObject> target;
    /// The controller on the same object (found at start and by each operation).
    engine::Ref<engine::AnimationController> animator;
    /// The facing written by the last facing update.
    engine::Vec2 targetPos;
    /// The remembered facing ("moveX", "moveY").
    float x = 0, y = 0;
    /// True while a remembered facing is held.
    bool once = false;

    /// Faces `Target` from now on while the character stands.
    void Target(engine::SceneObject* Target);
    /// Stops the facing updates; the last facing stays.
    void TargetNull();
    /// Remembers the current facing unless one is already held.
    void SaveTurn();
    /// Writes the remembered facing back and lets it go; nothing when none is held.
    void ReturnAngle();
    /// Faces "up", "down", "left" or "right" (exact text) while standing without a target; any
    /// other text faces (0, 0).
    void LookAt(const std::string& angle);

    void onStart() override;
    void onStep() override;

private:
    engine::AnimationController* findAnimator();

    int timer = 0;
};

}  // namespace game
