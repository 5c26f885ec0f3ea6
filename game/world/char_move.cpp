/*
 * Sets a character's facing from how far it has really moved and drives its body from moveInput.
 * onStep counts in cycles of four and runs moveUpdate on the last two steps, so the displacement
 * measured against Walk spans three steps, then one. While _timeLine is set, moveUpdate is held
 * back and a scripted move such as jumpRoutine has the body to itself.
 */
#include "game/world/char_move.h"

#include "engine/animation/animation_controller.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/services.h"
#include "engine/input/input_system.h"
#include "engine/physics/body2d.h"

namespace game {

void CharMove::onStart() {
    rb2d = getComponent<engine::Body2D>();
    animator = getComponent<engine::AnimationController>();
}

void CharMove::onStep() {
    if (controlNpc) {
        auto* input = services().get<engine::InputSystem>();
        moveInput = input ? engine::Vec2{input->legacy().getAxisRaw("Horizontal"),
                                         input->legacy().getAxisRaw("Vertical")}
                          : engine::Vec2{};
    }
    timer += 1;
    if (timer >= 3 && !_timeLine) moveUpdate();
    // Runs after moveUpdate in the same step, so the authored facing overwrites the one just
    // derived from displacement. It does not depend on _timeLine.
    if (!Once && timer >= 3) LookAt();
    if (timer >= 4) timer = 0;
}

void CharMove::onDisable() {
    Once = false;
}

engine::Vec2 CharMove::bodyPosition() const {
    if (auto* body = rb2d.get()) return body->position();
    return transform().position().xy();
}

void CharMove::moveUpdate() {
    engine::Vec2 position = bodyPosition();
    engine::Vec2 d = position - Walk;
    if (auto* a = animator.get()) {
        // The limit is on the squared length, so 1e-10 means 0.00001 units. Below it there is no
        // usable direction, and the last facing is kept.
        if (d.sqrMagnitude() >= 1e-10f) {
            engine::Vec2 facing = d.normalized();
            a->setFloat("moveX", facing.x);
            a->setFloat("moveY", facing.y);
            a->setBool("moving", true);
        } else {
            a->setBool("moving", alwaysAnimate);
        }
    }
    // A diagonal (1, 1) becomes about (0.71, 0.71), so it is no faster than a straight move.
    moveInput = moveInput.normalized();
    if (auto* body = rb2d.get()) {
        float step = time().fixedDeltaTime;
        body->setVelocity({moveSpeed * step * moveInput.x, moveSpeed * step * moveInput.y});
    } else if (!noBodyWarned_) {
        noBodyWarned_ = true;
        engine::Log::warning(
            "CharMove on '{}': no Body2D on the object; facing follows the transform "
            "and no velocity is set",
            gameObject().name());
    }
    Walk = position;
}

void CharMove::FixMove() {
    Walk = bodyPosition();
}

void CharMove::Timelinemove(bool timeline) {
    _timeLine = timeline;
}

void CharMove::setFacing(float x, float y) {
    if (auto* a = animator.get()) {
        a->setFloat("moveX", x);
        a->setFloat("moveY", y);
    }
}

void CharMove::LookAt() {
    Once = true;
    setFacing(0, 0);
    // Each call writes both parameters, so up together with right ends at (1, 0), not on a
    // diagonal. With no flag set, (0, 0) stays.
    if (up) Up();
    if (down) Down();
    if (right) Right();
    if (left) Left();
}

void CharMove::Up() {
    setFacing(0, 1);
}
void CharMove::Down() {
    setFacing(0, -1);
}
void CharMove::Right() {
    setFacing(1, 0);
}
void CharMove::Left() {
    setFacing(-1, 0);
}

void CharMove::Jump(float JumpTime) {
    if (!rb2d) rb2d = getComponent<engine::Body2D>();
    if (!rb2d) {
        engine::Log::warning("CharMove on '{}': Jump needs a Body2D on the object",
                             gameObject().name());
        return;
    }
    _timeLine = true;
    rb2d->setBodyType(engine::BodyType::Dynamic);
    startRoutine(jumpRoutine(JumpTime));
}

engine::Routine CharMove::jumpRoutine(float JumpTime) {
    // Single precision on purpose: the pass counts follow from float steps of 0.1.
    float t = JumpTime;
    // The lift weakens as t runs down: JumpTime 1 begins at gravity scale -3 and ends near 0.
    // Zeroing the velocity afterwards makes the fall start from rest.
    while (t > 0) {
        if (auto* body = rb2d.get()) body->setGravityScale(-3.0f * t);
        t -= 0.1f;
        co_await engine::nextStep();
    }
    if (auto* body = rb2d.get()) body->setVelocity({0, 0});
    while (t <= JumpTime) {
        t += 0.1f;
        if (auto* body = rb2d.get()) body->setGravityScale(4.0f * t);
        co_await engine::nextStep();
    }
    if (auto* body = rb2d.get()) {
        body->setGravityScale(0);
        // Without this the next moveUpdate would read the jump's net displacement as walking.
        Walk = body->position();
        body->setBodyType(engine::BodyType::Kinematic);
    }
    _timeLine = false;
}

}  // namespace game
