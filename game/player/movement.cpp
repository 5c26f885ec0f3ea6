/*
 * Turns the "Move" action into a body velocity and a facing that eases round to the input
 * direction. Creation builds and enables the action set, start finds the animator and body, and
 * each frame reads the input, writes the animator and sets the velocity last. Without an action
 * set the input reads as zero.
 */
#include "game/player/movement.h"

#include <cmath>

#include "engine/animation/animation_controller.h"
#include "engine/core/scene_object.h"
#include "engine/input/action.h"
#include "engine/physics/body2d.h"
#include "game/player/rig_support.h"

namespace game {

// From 350 to 10 with fraction 0.5, the remainder -340 becomes 20 and the result is 360: the short
// way over zero, not wrapped back into one turn.
float turnTowards(float current, float target, float fraction) {
    float delta = std::fmod(target - current, 360.0f);
    if (delta < 0) delta += 360.0f;
    if (delta > 180.0f) delta -= 360.0f;
    return current + delta * fraction;
}

void movement::onStart() {
    animator = getComponent<engine::AnimationController>();
    rb2d = getComponent<engine::Body2D>();
}

void movement::onCreate() {
    // Enabled on creation, as Move2's controls are: a key already held when the walker
    // appears counts from the next input update on.
    engine::InputSystem* in = rig::input(*this);
    if (!in) {
        engine::Log::warning("movement on '{}': no input system, the walker takes no input",
                             gameObject().name());
        return;
    }
    playerControls = NewControls::Create(*in);
    if (!playerControls) return;
    moveAction = &playerControls->Player().Move();
    playerControls->Enable();
}

void movement::onFrame() {
    moveInput = moveAction ? moveAction->readValue<engine::Vec2>() : engine::Vec2{};
    const bool still = moveInput.sqrMagnitude() < 1e-10f;
    if (!still) {
        if (animator) {
            animator->setFloat("moveX", moveInput.x);
            animator->setFloat("moveY", moveInput.y);
        }
        targAngle = std::atan2(moveInput.y, moveInput.x) * engine::kRad2Deg;
    }
    if (animator) animator->setBool("moving", !still);
    // Runs without input too, so a turn still finishes after the key is released; meanwhile the
    // smoothed direction replaces the raw one written above.
    if (std::fabs(currAngle - targAngle) > 1.0f) {
        // The clamp prevents overshoot: 0.02 s turns 0.3 of the way, 1/15 s or more all of it.
        currAngle =
            turnTowards(currAngle, targAngle, engine::clamp(15.0f * time().deltaTime, 0.0f, 1.0f));
        if (animator) {
            animator->setFloat("moveX", std::cos(currAngle * engine::kDeg2Rad));
            animator->setFloat("moveY", std::sin(currAngle * engine::kDeg2Rad));
        }
    }
    // Unit length keeps diagonals from being faster: (1, 1) becomes about (0.71, 0.71).
    moveInput = moveInput.normalized();
    if (!rb2d) {
        noBody_.warn(fmt::format("movement on '{}': no Body2D on the object, nothing is moved",
                                 gameObject().name()));
        return;
    }
    rb2d->setVelocity(moveInput * moveSpeed);
}

void movement::onDisable() {
    if (playerControls) playerControls->Disable();
}

}  // namespace game
