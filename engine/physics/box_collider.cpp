/*
 * Checks a rectangle's size, lets acceptSize raise it before comparing, and adds one box
 * primitive.
 */
#include "engine/physics/box_collider.h"

namespace engine {

void BoxCollider::setSize(Vec2 size) {
    if (!acceptSize(size) || size == size_) return;
    size_ = size;
    shapeChanged();
}

void BoxCollider::buildShapes(const ShapeAffine2& m, ShapeSet& out) const {
    out.add(boxPrimitive(m, offset(), size_));
}

}  // namespace engine
