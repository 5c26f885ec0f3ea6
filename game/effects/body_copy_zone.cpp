/*
 * Updates and removes the copies held in reflexObjects as bodies stay in or leave the zone. No
 * method here adds an entry, so filling the table is up to the derived zone. Each Ref is tested
 * first, as a copy may already be gone.
 */
#include "game/effects/body_copy_zone.h"

#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"

namespace game {

void BodyCopyZone::onTriggerStay(engine::Collider& other) {
    if (other.isTrigger()) return;
    if (auto* copy = reflexObjects.find(other))
        if (engine::SceneObject* c = copy->get()) Reflex(other, *c);
}

void BodyCopyZone::onTriggerExit(engine::Collider& other) {
    if (other.isTrigger()) return;
    if (auto copy = reflexObjects.take(other))
        if (engine::SceneObject* c = copy->get()) c->destroy();
}

void BodyCopyZone::onDestroy() {
    for (auto& [id, copy] : reflexObjects)
        if (engine::SceneObject* c = copy.get()) c->destroy();
    reflexObjects.clear();
}

}  // namespace game
