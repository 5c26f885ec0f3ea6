/*
 * Moves the player on stairs by changing the body's gravity scale. Entry of the player's sensor
 * stores the body and its Move2, each stay call picks a gravity from input, pointer and walking
 * state, and exit sets it to zero. Vertical stairs add the flip() routine, which alternates the
 * sign of the pull while the player climbs.
 */
#include "game/world/stair_move.h"

#include <cmath>

#include "engine/animation/animation_controller.h"
#include "engine/core/scene_object.h"
#include "engine/core/services.h"
#include "engine/input/input_system.h"
#include "engine/physics/body2d.h"
#include "game/player/move2.h"
#include "game/world/trigger_filters.h"

namespace game {

namespace {
/// The pointer walk counts as climbing while |"moveY"| is above this.
constexpr float kClimbFacing = 0.7f;
/// The flip wait: kFlipBase - moveSpeed / kFlipRate seconds.
constexpr float kFlipBase = 0.228f;
constexpr float kFlipRate = 500;

// Compares the squared length, so input shorter than 0.00001 counts as none.
bool isZero(engine::Vec2 v) {
    return v.sqrMagnitude() < 1e-10f;
}

float moveY(const Move2& move) {
    const auto* a = move.animator.get();
    return a ? a->getFloat("moveY") : 0.0f;
}
}  // namespace

void StairMove::onTriggerEnter(engine::Collider& other) {
    if (!trigger_filters::isPlayerSensor(other)) return;
    // The body the sensor rides on: the sensor's own object, or an ancestor carrying the body.
    engine::Body2D* body = other.attachedBody();
    Hero = body;
    Move = body ? body->gameObject().getComponent<Move2>() : nullptr;
}

void StairMove::onTriggerExit(engine::Collider&) {
    if (Hero) setGravity(0);
    if (flipRoutine) stopRoutine(flipRoutine);
    flipRoutine = 0;
    // A stopped routine does not reach its own reset, and with flipping left true no new flip
    // would start.
    flipping = false;
}

bool StairMove::pointerPressed() const {
    auto* input = services().get<engine::InputSystem>();
    engine::Pointer* pointer = input ? input->pointer() : nullptr;
    return pointer && pointer->press().isPressed();
}

void StairMove::setGravity(float value) {
    if (auto* body = Hero.get()) body->setGravityScale(value);
}

void StairMove::onTriggerStay(engine::Collider& other) {
    if (!trigger_filters::isPlayer(other)) return;
    Move2* move = Move.get();
    if (!Hero || !move) return;
    const bool pressed = pointerPressed();
    const engine::Vec2 input = move->moveInput;
    const bool noInput = isZero(input);

    if (Vertical) {
        if (noInput && !pressed) setGravity(0);
        if (!flipping) {
            flipRoutine = startRoutine(flip());
            return;
        }
    }
    if (!pressed && noInput) setGravity(0);
    if (pressed && noInput && !Vertical) {
        // Walking to a pressed point: climb by the walk's sideways share.
        anim = std::fabs(moveY(*move));
        const engine::Vec3 position = move->transform().position();
        // The direction comes from the change in x since the last call; an unchanged x keeps the
        // current gravity. With scale 2 and |moveY| 0.6, moving right gives 2 * 0.4 = 0.8.
        if (position.x != pos1.x) {
            const float share = scale * (1 - anim);
            setGravity(position.x > pos1.x ? share : -share);
        }
        pos1 = position;
        return;
    }
    if (input.x == 0) {
        // Vertical stairs skip this so that the pull set by flip() lasts through its wait.
        if (!Vertical) setGravity(0);
        return;
    }
    const bool running = move->currentState == PlayerState::run;
    // Running diagonally to the left gives 0.5 * 2 = 1, negated to -1, times scale; walking
    // straight right gives 1 times scale.
    float s = input.y == 0 ? 1.0f : 0.5f;
    if (running) s *= 2;
    if (input.x < 0) s = -s;
    setGravity(s * scale);
}

engine::Routine StairMove::flip() {
    Move2* move = Move.get();
    if (!move) co_return;
    const bool climbing =
        move->moveInput.y != 0 || (pointerPressed() && std::fabs(moveY(*move)) > kClimbFacing);
    if (!climbing) co_return;
    flipping = true;
    scaleVer = -scaleVer;
    setGravity(scaleVer);
    // A faster player flips sooner: moveSpeed 50 waits 0.228 - 0.1 = 0.128 seconds.
    co_await engine::seconds(kFlipBase - move->moveSpeed / kFlipRate);
    flipping = false;
}

}  // namespace game
