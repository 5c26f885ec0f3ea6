#include "game/player/jump_controller.h"

#include "engine/core/scene_object.h"
#include "engine/physics/body2d.h"
#include "game/player/move2.h"

namespace game {

void JumpController::onStart() {
    if (!rb) return;
    originalGravity = rb->gravityScale();
    controller_ = rb->gameObject().getComponent<Move2>();
    if (!controller_) return;
    speed = controller_->moveSpeed;
    saved_ = true;
}

bool JumpController::ready() {
    if (rb && controller_ && saved_) return true;
    missing_.warn(fmt::format(
        "JumpController on '{}': {}; the hop is skipped", gameObject().name(),
        !rb ? "no body (rb) is set" : "the body's object has no Move2 (or it was gone at start)"));
    return false;
}

void JumpController::StartJump() {
    if (!ready()) return;
    startRoutine(hop());
    onJumpStart.invoke();
}

engine::Routine JumpController::hop() {
    controller_->moveSpeed = kHopMoveSpeed;
    float t = jumpTime;
    while (t > 0) {
        if (!rb) co_return;
        rb->setGravityScale(-t * maxJumpForce);
        t = t - kTimeStep;
        co_await engine::nextStep();
    }
    while (t < jumpTime) {
        if (!rb) co_return;
        t = t + kTimeStep;
        rb->setGravityScale(t * maxJumpForce);
        co_await engine::nextStep();
    }
    if (controller_) controller_->moveSpeed = speed;
    if (rb) rb->setGravityScale(originalGravity);
    onJumpEnd.invoke();
}

}  // namespace game
