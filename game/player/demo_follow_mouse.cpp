/*
 * Moves its object to the pointer's world position and holds it inside an optional boundary.
 * onCreate sets the starting place; after that onFrame asks TryGetPointerWorldPosition for a
 * point, passes it through ClampToCollider when a boundary is set, and writes x and y while z
 * stays. A frame without a usable pointer leaves the object where it is.
 */
#include "game/player/demo_follow_mouse.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/input/devices.h"
#include "engine/input/input_system.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/circle_collider.h"
#include "game/player/rig_support.h"

namespace game {

engine::Vec2 DemoFollowMouse::GetPointerPosition() const {
    if (!rig::mainCamera(*this)) return {};
    engine::Vec2 screen;
    if (auto p = rig::pointerScreenPosition(*this)) screen = *p;
    if (engine::InputSystem* in = rig::input(*this)) {
        engine::Touchscreen* touch = in->touchscreen();
        // A pressed primary touch wins over the pointer position read above.
        if (touch && touch->primaryPressed()) screen = touch->primaryPosition();
    }
    return rig::screenToWorld(*this, screen)->xy();
}

bool DemoFollowMouse::TryGetPointerWorldPosition(engine::Vec3& worldPosition) const {
    if (!rig::mainCamera(*this)) return false;
    engine::Pointer* pointer = rig::currentPointer(*this);
    if (!pointer) return false;
    if (!followAlways && !pointer->press().isPressed()) return false;
    worldPosition = *rig::screenToWorld(*this, pointer->position());
    return true;
}

void DemoFollowMouse::onCreate() {
    engine::Transform& t = transform();
    if (boundaryCollider) {
        // Takes the boundary's z as well, and onFrame keeps that depth from then on.
        t.setPosition(boundaryCollider->transform().position());
        return;
    }
    engine::Vec2 p = GetPointerPosition();
    t.setPosition({p.x, p.y, t.position().z});
}

void DemoFollowMouse::onFrame() {
    engine::Vec3 world;
    if (!TryGetPointerWorldPosition(world)) return;
    engine::Vec2 p = world.xy();
    if (boundaryCollider) p = ClampToCollider(p, boundaryCollider.get());
    engine::Transform& t = transform();
    t.setPosition({p.x, p.y, t.position().z});
}

void DemoFollowMouse::ChangeCol(engine::Collider* newCol) {
    boundaryCollider = newCol;
}

engine::Vec2 DemoFollowMouse::ClampToCollider(engine::Vec2 point,
                                              const engine::Collider* collider) const {
    // A dynamic_cast of null gives null, so a null collider matches none of the types and ends at
    // the warning below.
    if (dynamic_cast<const engine::BoxCollider*>(collider) ||
        dynamic_cast<const engine::CapsuleCollider*>(collider)) {
        engine::Bounds b = collider->bounds();
        engine::Vec2 lo = b.min(), hi = b.max();
        return {engine::clamp(point.x, lo.x, hi.x), engine::clamp(point.y, lo.y, hi.y)};
    }
    if (dynamic_cast<const engine::CircleCollider*>(collider)) {
        engine::Bounds b = collider->bounds();
        const float radius = b.extents().x;
        engine::Vec2 offset = point - b.center;
        // Returning early also keeps a zero offset from being normalised. A point outside is
        // pulled to the rim: centre (0, 0), radius 2 and point (3, 4) give length 5, direction
        // (0.6, 0.8) and the result (1.2, 1.6).
        if (offset.magnitude() <= radius) return point;
        return b.center + offset.normalized() * radius;
    }
    engine::Log::warning(
        "DemoFollowMouse на '{}': неподдерживаемый тип коллайдера. Поддерживаются только "
        "BoxCollider и CircleCollider",
        gameObject().name());
    return point;
}

}  // namespace game
