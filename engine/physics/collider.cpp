/*
 * Ties a collider's life to the physics world and checks the values its setters take. onCreate
 * finds the world, enabling and disabling add and remove the collider, and onDestroy removes it
 * and lets go of the world. Setters store a checked value and call shapeChanged, which leaves the
 * rebuild to the world. Bounds and point tests instead build the shapes afresh from the current
 * transform, so they need no world.
 */
#include "engine/physics/collider.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_world.h"

namespace engine {

// Covers a collider deleted without onDestroy, which would otherwise leave a dangling pointer in
// the world's set.
Collider::~Collider() {
    if (world_) world_->memberColliders_.erase(this);
}

void Collider::onCreate() {
    world_ = physicsWorld(scene());
    if (!world_) {
        Log::error(
            "{} on '{}': the scene has no physics world (add a PhysicsSystem to the "
            "engine before making the scene)",
            kindName(), gameObject().name());
        return;
    }
    world_->memberColliders_.insert(this);
}

void Collider::onEnable() {
    if (world_) world_->addCollider(*this);
}

void Collider::onDisable() {
    if (world_) world_->removeCollider(*this);
}

void Collider::onDestroy() {
    if (!world_) return;
    world_->removeCollider(*this);
    world_->memberColliders_.erase(this);
    world_ = nullptr;
}

void Collider::shapeChanged() {
    if (world_) world_->colliderChanged(*this);
}

void Collider::refuse(const char* what, Vec2 v) const {
    Log::error("{} on '{}': refused the non-finite {} ({}, {})", kindName(), gameObject().name(),
               what, floatText(v.x), floatText(v.y));
}

// Changes its argument: (-1, 2) comes back as (minimum, 2) and counts as accepted, so callers must
// compare and store the size after this call.
bool Collider::acceptSize(Vec2& size) {
    if (!std::isfinite(size.x) || !std::isfinite(size.y)) {
        refuse("size", size);
        return false;
    }
    if (size.x >= kMinimumColliderSize && size.y >= kMinimumColliderSize) return true;
    // The flag is shared with acceptRadius and keeps a size driven below the minimum every frame
    // from filling the log.
    if (!sizeWarned_) {
        sizeWarned_ = true;
        Log::warning("{} on '{}': size ({}, {}) is below the minimum {}; using the minimum",
                     kindName(), gameObject().name(), floatText(size.x), floatText(size.y),
                     floatText(kMinimumColliderSize));
    }
    size = {std::max(size.x, kMinimumColliderSize), std::max(size.y, kMinimumColliderSize)};
    return true;
}

bool Collider::acceptRadius(float& radius) {
    if (!std::isfinite(radius)) {
        Log::error("{} on '{}': refused the non-finite radius {}", kindName(), gameObject().name(),
                   floatText(radius));
        return false;
    }
    if (radius >= kMinimumColliderSize) return true;
    if (!sizeWarned_) {
        sizeWarned_ = true;
        Log::warning("{} on '{}': radius {} is below the minimum {}; using the minimum", kindName(),
                     gameObject().name(), floatText(radius), floatText(kMinimumColliderSize));
    }
    radius = kMinimumColliderSize;
    return true;
}

void Collider::setOffset(Vec2 offset) {
    if (!std::isfinite(offset.x) || !std::isfinite(offset.y)) {
        refuse("offset", offset);
        return;
    }
    if (offset == offset_) return;
    offset_ = offset;
    shapeChanged();
}

void Collider::setTrigger(bool trigger) {
    if (trigger == trigger_) return;
    trigger_ = trigger;
    shapeChanged();
}

void Collider::setMaterial(PhysicsMaterial material) {
    if (!std::isfinite(material.friction) || !std::isfinite(material.bounciness)) {
        refuse("material (friction, bounciness)", {material.friction, material.bounciness});
        return;
    }
    // Clamping comes before the comparison, so asking for bounciness 1.5 when it is already 1,
    // with the same friction, causes no rebuild.
    material.friction = std::max(material.friction, 0.0f);
    material.bounciness = clamp01(material.bounciness);
    if (material == material_) return;
    material_ = material;
    shapeChanged();
}

void Collider::worldShapes(ShapeSet& out) const {
    buildShapes(ShapeAffine2::fromMat4(transform().localToWorld()), out);
}

Bounds Collider::bounds() const {
    ShapeSet set;
    worldShapes(set);
    return boundsOf(set);
}

bool Collider::overlapPoint(Vec2 p) const {
    ShapeSet set;
    worldShapes(set);
    return containsPoint(set, p);
}

Body2D* Collider::attachedBody() const {
    // A re-parent or a new body since the last step: look again.
    if (world_ && inWorld_ && (needsBuild_ || (entry_ && entry_->collidersMoved)))
        return world_->findBody(*this);
    // With no rebuild pending and no moved entry, the body found last still holds; it is null for
    // a collider that is static on its own.
    return body_;
}

}  // namespace engine
