// CharMove: the body of a non-player character — facing and "moving" from its displacement,
// velocity from an optional move input, an authored initial facing and a scripted jump.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class AnimationController;
class Body2D;
}  // namespace engine

namespace game {

class CharMove : public engine::Component {
public:
    /// Velocity factor: body velocity = moveSpeed x physics step length x unit move direction.
    float moveSpeed = 0;
    /// The 2D body on the same object, found when the component starts.
    engine::Ref<engine::Body2D> rb2d;
    /// The move input; every move update replaces it by its unit vector.
    engine::Vec2 moveInput;
    /// The animation controller on the same object, found when the component starts.
    engine::Ref<engine::AnimationController> animator;
    /// Read the move input from the older "Horizontal" / "Vertical" axes each physics step.
    bool controlNpc = false;
    /// Suspends the move update (set by path-mover pauses and by Jump).
    bool _timeLine = false;
    /// The value of "moving" while the body stands.
    bool alwaysAnimate = false;
    /// The initial facing; the side applied last wins (order up, down, right, left).
    bool up = false, down = false, left = false, right = false;
    /// True once the initial facing has been applied; cleared on every disable.
    bool Once = false;

    /// The next move update sees no displacement from before this call.
    void FixMove();
    /// Sets `_timeLine`.
    void Timelinemove(bool timeline);
    /// Applies the initial facing now and sets `Once`.
    void LookAt();
    /// Faces up ("moveY" 1, "moveX" 0).
    void Up();
    /// Faces down ("moveY" -1, "moveX" 0).
    void Down();
    /// Faces right ("moveX" 1, "moveY" 0).
    void Right();
    /// Faces left ("moveX" -1, "moveY" 0).
    void Left();
    /// Scripted jump: the body turns dynamic and its gravity scale lifts it and brings it back
    /// over about JumpTime / 0.1 physics steps each way, then it is kinematic again.
    void Jump(float JumpTime);

    void onStart() override;
    void onStep() override;
    void onDisable() override;

private:
    void moveUpdate();
    engine::Vec2 bodyPosition() const;
    void setFacing(float x, float y);
    engine::Routine jumpRoutine(float JumpTime);

    engine::Vec2 Walk;
    int timer = 0;
    bool noBodyWarned_ = false;
};

}  // namespace game
