/*
 * Stores a capsule's size and direction, asks for a rebuild only when either really changes, and
 * lets capsulePrimitives append straight to the output set.
 */
#include "engine/physics/capsule_collider.h"

namespace engine {

void CapsuleCollider::setSize(Vec2 size) {
    if (!acceptSize(size) || size == size_) return;
    size_ = size;
    shapeChanged();
}

void CapsuleCollider::setDirection(CapsuleDirection direction) {
    if (direction == direction_) return;
    direction_ = direction;
    shapeChanged();
}

void CapsuleCollider::buildShapes(const ShapeAffine2& m, ShapeSet& out) const {
    capsulePrimitives(m, offset(), size_, direction_, out);
}

}  // namespace engine
