// movement: a simple walker on the "Move" action of its own "New Controls" instance, with a
// smoothed facing written to the object's animation controller.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/input/new_controls.h"
#include "game/player/warn_once.h"

namespace engine {
class AnimationController;
class Body2D;
class InputAction;
}  // namespace engine

namespace game {

class movement : public engine::Component {
public:
    /// Walking speed in units per second.
    float moveSpeed = 0;
    /// The moved body (the object's own, found before the first frame).
    engine::Ref<engine::Body2D> rb2d;
    /// The last input, normalised after use.
    engine::Vec2 moveInput;

    /// Makes and enables the walker's controls.
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    /// Disables the action set; nothing enables it again.
    void onDisable() override;

    /// The smoothed facing angle in degrees.
    float facingAngle() const { return currAngle; }

private:
    float currAngle = 0;
    float targAngle = 0;
    engine::Ref<engine::AnimationController> animator;
    std::unique_ptr<NewControls> playerControls;
    engine::InputAction* moveAction = nullptr;
    WarnOnce noBody_;
};

/// `current` moved toward `target` (degrees) the shorter way by `fraction` of the difference,
/// the difference taken into (-180, 180].
float turnTowards(float current, float target, float fraction);

}  // namespace game
