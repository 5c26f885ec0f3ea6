/*
 * Copies world x, y or both from one object to another; the public operations differ in the flags
 * they pass to moveTo.
 */
#include "game/world/teleport_to.h"

#include "engine/core/scene_object.h"

namespace game {

void TeleportTo::moveTo(bool x, bool y) {
    engine::SceneObject* from = target.get();
    engine::SceneObject* moved = movableObject.get();
    if (!from || !moved) return;
    const engine::Vec3 to = from->transform().position();
    // Starting from the object's own position keeps z and the axis not asked for.
    engine::Vec3 p = moved->transform().position();
    if (x) p.x = to.x;
    if (y) p.y = to.y;
    moved->transform().setPosition(p);
}

void TeleportTo::MoveToTargetX() {
    moveTo(true, false);
}
void TeleportTo::MoveToTargetY() {
    moveTo(false, true);
}
void TeleportTo::MoveToTargetXY() {
    moveTo(true, true);
}

}  // namespace game
