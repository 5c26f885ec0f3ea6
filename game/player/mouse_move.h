// MouseMove: a pointer-walk add-on for the hero: while the left button is held and the controller
// is not walking the hero, it steps the body toward the pointer at one unit per second.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/player/warn_once.h"

namespace engine {
class Body2D;
}

namespace game {

class Move2;

class MouseMove : public engine::Component {
public:
    /// The pointer must be closer than this...
    float chaseRadius2 = 0;
    /// ...and farther than this.
    float attackRadius2 = 0;
    /// The pointer's world position at the last held step.
    engine::Vec2 objectPos2;

    void onStart() override;
    void onStep() override;

    /// Steps the body toward objectPos2 when it lies between the two radii.
    void CheckDistance();
    /// Writes the facing of the dominant axis of `direction` (nothing on a tie).
    void changeAnim(engine::Vec2 direction);
    /// Writes "moveX" and "moveY" of the hero's animation controller.
    void SetAnimFloat(engine::Vec2 setVector);

private:
    engine::Vec2 mousePosition2;
    engine::Ref<Move2> move2;
    engine::Ref<engine::Body2D> rb2d2;
    WarnOnce missing_;
};

}  // namespace game
