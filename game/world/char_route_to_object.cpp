/*
 * Keeps a standing character's "moveX" and "moveY" pointed at target, and lets callers save,
 * restore or name a facing. onStep refreshes the facing on the tenth and eleventh step of an
 * eleven-step cycle, so a new target may take some steps to show. SaveTurn, ReturnAngle and LookAt
 * fetch the controller again through findAnimator.
 */
#include "game/world/char_route_to_object.h"

#include "engine/animation/animation_controller.h"
#include "engine/core/scene_object.h"

namespace game {

engine::AnimationController* CharRouteToObject::findAnimator() {
    animator = getComponent<engine::AnimationController>();
    return animator.get();
}

void CharRouteToObject::onStart() {
    findAnimator();
}

void CharRouteToObject::onStep() {
    timer += 1;
    engine::SceneObject* aim = target.get();
    engine::AnimationController* a = animator.get();
    if (aim && a && !a->getBool("moving") && timer >= 10) {
        engine::Vec3 own = transform().position();
        engine::Vec3 other = aim->transform().position();
        engine::Vec3 b{other.x, other.y, 0};
        // Turned as position vectors from the world origin: at most 1 radian and 1 unit.
        engine::Vec3 c = engine::rotateTowards(own, b, 1.0f, 1.0f);
        // With own at (2, 0) and the target at (5, 0) the length limit gives c (3, 0) and a facing
        // of (1, 0).
        targetPos = {c.x - own.x, c.y - own.y};
        a->setFloat("moveX", targetPos.x);
        a->setFloat("moveY", targetPos.y);
    }
    if (timer >= 11) timer = 0;
}

void CharRouteToObject::Target(engine::SceneObject* Target) {
    target = Target;
}

void CharRouteToObject::TargetNull() {
    target.reset();
}

void CharRouteToObject::SaveTurn() {
    if (once) return;
    engine::AnimationController* a = findAnimator();
    if (!a) return;
    x = a->getFloat("moveX");
    y = a->getFloat("moveY");
    once = true;
}

void CharRouteToObject::ReturnAngle() {
    if (!once) return;
    // Released before the controller is looked up, so without one the saved facing is dropped.
    once = false;
    if (engine::AnimationController* a = findAnimator()) {
        a->setFloat("moveX", x);
        a->setFloat("moveY", y);
    }
}

void CharRouteToObject::LookAt(const std::string& angle) {
    engine::AnimationController* a = findAnimator();
    // A target blocks this because onStep would soon overwrite the named side.
    if (!a || a->getBool("moving") || target) return;
    float fx = 0, fy = 0;
    if (angle == "up")
        fy = 1;
    else if (angle == "down")
        fy = -1;
    else if (angle == "left")
        fx = -1;
    else if (angle == "right")
        fx = 1;
    a->setFloat("moveX", fx);
    a->setFloat("moveY", fy);
}

}  // namespace game
