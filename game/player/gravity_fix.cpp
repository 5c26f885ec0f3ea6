#include "game/player/gravity_fix.h"

#include "engine/core/scene_object.h"
#include "engine/physics/body2d.h"
#include "engine/physics/collider.h"

namespace game {

void GravityFix::onStart() {
    Scaled = {0, scale};
}

void GravityFix::push(engine::Collider& other) const {
    // Only the hero's sensor (a trigger tagged "Player"); its solid body collider is ignored.
    if (!other.gameObject().compareTag("Player") || !other.isTrigger()) return;
    if (auto* body = other.gameObject().getComponent<engine::Body2D>()) body->addForce(Scaled);
}

void GravityFix::onTriggerStay(engine::Collider& other) {
    push(other);
}

void GravityFix::onTriggerExit(engine::Collider& other) {
    push(other);
}

}  // namespace game
