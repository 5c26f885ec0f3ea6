// Move2: the hero's controller: keys, on-screen joystick and pointer walking turned into the 2D
// body's motion, the facing and run parameters of its animation and its collider's size.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/input/new_controls.h"
#include "game/shared/player_state.h"
#include "game/shared/vector_value.h"

namespace engine {
class AnimationController;
class Body2D;
class BoxCollider;
class SceneObject;
}  // namespace engine

namespace game {

/// All of its work happens in the physics step. Other components read and write its public
/// fields directly (touch controls, path movers, stairs, add-ons).
class Move2 : public engine::Component {
public:
    /// The current state; `stay` from before the first frame on.
    PlayerState currentState = PlayerState::walk;
    /// Walking rate: key velocity = moveSpeed × step length × move input.
    float moveSpeed = 0;
    /// The body on the same object, found before the first frame.
    engine::Ref<engine::Body2D> rb2d;
    /// The "Move" action's value; zero when canceled, during a conversation and after ActiveMove.
    engine::Vec2 moveInput;
    float defaultColliderSizeX = 0;  ///< box width when facing up or down
    float defaultColliderSizeY = 0;  ///< box height when facing up or down
    float compactColliderSizeX = 0;  ///< box width when facing sideways
    float compactColliderSizeY = 0;  ///< box height when facing sideways
    /// The controller on the same object ("moveX", "moveY", "moving", "Dash", playback speed).
    engine::Ref<engine::AnimationController> animator;
    /// Read by nothing.
    engine::Ref<engine::SceneObject> target;
    /// The pointer walk moves the hero only while the pointer's world point is closer than this.
    float chaseRadius = 0;
    /// Read by nothing.
    float attackRadius = 0;
    /// Player control allowed; written by ActiveMove.
    bool Movement = true;
    /// The start-position record; none leaves the hero where the scene puts it.
    std::shared_ptr<VectorValue> startingPos;
    /// Something other than the player moves the hero: animate from the displacement.
    bool _timelineMove = false;
    /// When true, the branches for a body that has not moved never run.
    bool AlwaysAnimate = false;
    /// Joystick mode; the touch controls set it.
    bool joy = false;
    /// The on-screen joystick's value, written every frame by the touch controls.
    engine::Vec2 joyInput;

    /// Freezes (false) or releases (true) player control; stops the hero and its walk animation.
    void ActiveMove(bool letsMove);
    /// Switches animating from the displacement on or off.
    void TimeLineMoveOn(bool timelinemoveon);

    /// The run-up value (read-only, for tools and tests).
    float runUpSpeed() const { return speed; }
    /// Whether a run is requested now (read-only, for tools and tests).
    bool shiftPressed() const { return ShiftPress; }
    /// This controller's own action set (null when no input system was there to build it).
    NewControls* actionSet() const { return controls.get(); }

    void onCreate() override;
    void onStart() override;
    void onStep() override;
    void onDisable() override;

private:
    bool conversationActive() const;
    bool leftMouseHeld() const;
    void pointerWalkStep();
    void animationAndMoveStep(bool mouseHeld);
    void facingUpdate(engine::Vec2 v);
    void colliderUpdate(engine::Vec2 v);
    float stepLength() const;
    engine::Vec2 objectPosition() const;
    void setFloat(int hash, float value);
    void setBool(int hash, bool value);
    bool dash() const;
    void setPlaybackSpeed(float value);

    float speed = 0;
    float currAngle = 0;
    float targAngle = 0;
    engine::Vec2 Walk;
    engine::Ref<engine::BoxCollider> collider2D;
    engine::Vec2 mousePosition;
    engine::Vec2 objectPos;
    bool ShiftPress = false;
    std::unique_ptr<NewControls> controls;
    int moveXHash = 0, moveYHash = 0, movingHash = 0, dashHash = 0;
    bool toldMissing = false;
    bool toldNoCamera = false;
};

}  // namespace game
