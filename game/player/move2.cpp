#include "game/player/move2.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "dialogue/runtime.h"
#include "engine/animation/animation_controller.h"
#include "engine/animation/parameter.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/input/input_system.h"
#include "engine/physics/body2d.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"

namespace game {

namespace {

/// "Equal" and "zero" for the controller's vectors: a squared distance below 1e-10.
bool isZero(engine::Vec2 v) {
    return v.sqrMagnitude() < 1e-10f;
}

}  // namespace

void Move2::onCreate() {
    auto* input = services().get<engine::InputSystem>();
    if (!input) {
        engine::Log::error(
            "Move2 on '{}': no input system; keys and gamepad will not reach the hero",
            gameObject().name());
        return;
    }
    controls = NewControls::Create(*input);
    if (!controls) return;  // Create logged what is missing
    auto player = controls->Player();
    player.Move().performed.add(
        [this](const engine::CallbackContext& c) { moveInput = c.readValue<engine::Vec2>(); });
    player.Move().canceled.add(
        [this](const engine::CallbackContext&) { moveInput = engine::Vec2{}; });
    player.Shift().performed.add([this](const engine::CallbackContext&) { ShiftPress = true; });
    player.Shift().canceled.add([this](const engine::CallbackContext&) { ShiftPress = false; });
    // Enabled once: after a disable and a later enable the keys stay off.
    controls->Enable();
}

void Move2::onDisable() {
    if (controls) controls->Disable();
}

void Move2::onStart() {
    currentState = PlayerState::stay;
    animator = getComponent<engine::AnimationController>();
    rb2d = getComponent<engine::Body2D>();
    collider2D = getComponent<engine::BoxCollider>();
    if (startingPos) {
        transform().setPosition(
            engine::Vec3{startingPos->initialValue.x, startingPos->initialValue.y, 0});
    }
    moveXHash = engine::animationHash("moveX");
    moveYHash = engine::animationHash("moveY");
    movingHash = engine::animationHash("moving");
    dashHash = engine::animationHash("Dash");
}

float Move2::stepLength() const {
    return time().fixedDeltaTime;
}

engine::Vec2 Move2::objectPosition() const {
    engine::Vec3 p = transform().position();
    return {p.x, p.y};
}

bool Move2::conversationActive() const {
    auto* runtime = services().get<dialogue::Runtime>();
    return runtime && runtime->isConversationActive();
}

bool Move2::leftMouseHeld() const {
    auto* input = services().get<engine::InputSystem>();
    engine::Mouse* mouse = input ? input->mouse() : nullptr;
    return mouse && mouse->button(engine::MouseButton::Left).isPressed();
}

void Move2::setFloat(int hash, float value) {
    if (animator) animator->setFloat(hash, value);
}

void Move2::setBool(int hash, bool value) {
    if (animator) animator->setBool(hash, value);
}

bool Move2::dash() const {
    return animator && animator->getBool(dashHash);
}

void Move2::setPlaybackSpeed(float value) {
    if (animator) animator->setSpeed(value);
}

void Move2::onStep() {
    if (!rb2d) {
        if (!toldMissing) {
            engine::Log::error("Move2 on '{}': the hero has no Body2D; it cannot move",
                               gameObject().name());
            toldMissing = true;
        }
        return;
    }
    const bool talking = conversationActive();
    const bool mouseHeld = leftMouseHeld();
    if (!talking && Movement && !joy && isZero(moveInput) && mouseHeld) pointerWalkStep();
    if (Movement && joy) {
        if (std::fabs(joyInput.x) < 0.2f) joyInput.x = 0;
        if (std::fabs(joyInput.y) < 0.2f) joyInput.y = 0;
    }
    if (talking) {
        moveInput = engine::Vec2{};
        joyInput = engine::Vec2{};
    }
    animationAndMoveStep(mouseHeld);
}

void Move2::pointerWalkStep() {
    currentState = PlayerState::mouseMove;
    auto* input = services().get<engine::InputSystem>();
    engine::Pointer* pointer = input->pointer();
    if (!pointer) pointer = input->mouse();
    mousePosition = pointer->position();
    engine::Camera* camera = engine::Camera::main(scene());
    if (!camera) {
        if (!toldNoCamera) {
            engine::Log::warning("Move2 on '{}': no main camera to walk toward the pointer with",
                                 gameObject().name());
            toldNoCamera = true;
        }
        return;
    }
    engine::Vec3 world =
        camera->screenToWorldPoint(engine::Vec3{mousePosition.x, mousePosition.y, 0});
    objectPos = engine::Vec2{world.x, world.y};
    setBool(movingHash, true);
    const engine::Vec2 position = objectPosition();
    if ((position - objectPos).sqrMagnitude() >= chaseRadius * chaseRadius) return;
    const float rate = ShiftPress ? speed : moveSpeed;
    const float largest = rate / 40.0f * stepLength();
    const engine::Vec2 next = engine::moveTowards(position, objectPos, largest);
    rb2d->movePosition(next);
    const engine::Vec2 v = next - position;
    facingUpdate(v);
    colliderUpdate(v);
    speed = std::max(engine::clamp(speed + (v.magnitude() > 0 ? 2.0f : -10.0f), 0.5f * moveSpeed,
                                   2.0f * moveSpeed),
                     0.0f);
    if (ShiftPress && speed / 40.0f > moveSpeed / 40.0f) {
        currentState = PlayerState::run;
        setBool(dashHash, true);
        setPlaybackSpeed(speed / (2.0f * moveSpeed));
    } else {
        setBool(dashHash, false);
        setPlaybackSpeed(0.8f);
    }
}

void Move2::animationAndMoveStep(bool mouseHeld) {
    const engine::Vec2 bodyPosition = rb2d->position();
    const bool moved = !isZero(bodyPosition - Walk);

    if (joy && !isZero(joyInput) && Movement) {
        setFloat(moveXHash, joyInput.x);
        setFloat(moveYHash, joyInput.y);
        facingUpdate(joyInput);
        if (moved) {
            setPlaybackSpeed(1.0f);
            currentState = PlayerState::walk;
            setBool(movingHash, true);
            ShiftPress = std::fabs(joyInput.x) > 0.7f || std::fabs(joyInput.y) > 0.7f;
            setBool(dashHash, ShiftPress);
        }
    }

    if (!isZero(moveInput) && Movement) {
        setFloat(moveXHash, moveInput.x);
        setFloat(moveYHash, moveInput.y);
        facingUpdate(moveInput);
        if (!mouseHeld) colliderUpdate(moveInput);
        if (moved) {
            currentState = PlayerState::walk;
            setBool(movingHash, true);
            if (ShiftPress && speed > moveSpeed) {
                currentState = PlayerState::run;
                setBool(dashHash, true);
                setPlaybackSpeed(speed / (2.0f * moveSpeed));
            } else {
                setBool(dashHash, false);
                setPlaybackSpeed(0.8f);
            }
        }
        // After the run test, which therefore sees the previous step's value.
        speed = engine::clamp(speed + 4.0f, 0.5f * moveSpeed, 2.0f * moveSpeed);
    }

    if (_timelineMove) {
        const float d = engine::distance(Walk, objectPosition());
        setPlaybackSpeed(engine::clamp(35.0f * d, 0.4f, 0.8f));
        if (moved) {
            const engine::Vec2 direction = (bodyPosition - Walk).normalized();
            setFloat(moveXHash, direction.x);
            setFloat(moveYHash, direction.y);
            setBool(movingHash, true);
        }
        if (!moved && !AlwaysAnimate) setBool(movingHash, false);
    }

    if (!moved && !AlwaysAnimate) {
        currentState = PlayerState::stay;
        speed = std::max(speed - 10.0f, 0.0f);
        setBool(movingHash, false);
        setBool(dashHash, false);
    }

    Walk = bodyPosition;

    if (!Movement) {
        rb2d->setVelocity(engine::Vec2{});
    } else if (joy) {
        rb2d->setVelocity(joyInput * (ShiftPress ? 3.0f : 2.52f));
    } else {
        const float rate = dash() ? speed : moveSpeed;
        rb2d->setVelocity(moveInput * (rate * stepLength()));
    }
}

void Move2::facingUpdate(engine::Vec2 v) {
    if (std::fabs(currAngle - targAngle) > 1.0f) {
        // The shorter way round: the difference wrapped into [0, 360), less 360 above 180.
        const float delta = engine::deltaAngle(currAngle, targAngle);
        currAngle += delta * engine::clamp01(15.0f * stepLength());
        setFloat(moveXHash, std::cos(currAngle * engine::kDeg2Rad));
        setFloat(moveYHash, std::sin(currAngle * engine::kDeg2Rad));
    }
    targAngle = std::atan2(v.y, v.x) * engine::kRad2Deg;
}

void Move2::colliderUpdate(engine::Vec2 v) {
    if (!collider2D) return;
    const bool dashing = dash();
    std::optional<engine::Vec2> size;
    if (moveInput.x == 1.0f || moveInput.x == -1.0f || std::fabs(v.x) >= 0.01f) {
        if (dashing) size = engine::Vec2{compactColliderSizeX + 0.15f, compactColliderSizeY};
        if (!ShiftPress) size = engine::Vec2{compactColliderSizeX, compactColliderSizeY};
    }
    if (moveInput.y == 1.0f || moveInput.y == -1.0f || std::fabs(v.y) >= 0.01f) {
        if (dashing)
            size = engine::Vec2{defaultColliderSizeX + 0.05f, defaultColliderSizeY + 0.19f};
        if (!ShiftPress) size = engine::Vec2{defaultColliderSizeX, defaultColliderSizeY};
    }
    if (size) collider2D->setSize(*size);
}

void Move2::ActiveMove(bool letsMove) {
    currentState = PlayerState::stay;
    speed = 0;
    if (animator) {
        animator->setBool(engine::animationHash("moving"), false);
        animator->setBool(engine::animationHash("Dash"), false);
    }
    moveInput = engine::Vec2{};
    if (rb2d) rb2d->setVelocity(engine::Vec2{});
    Movement = letsMove;
}

void Move2::TimeLineMoveOn(bool timelinemoveon) {
    _timelineMove = timelinemoveon;
}

}  // namespace game
