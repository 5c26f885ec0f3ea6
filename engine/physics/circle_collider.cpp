/*
 * Keeps a radius, raised by acceptRadius before it is compared, and builds one circle primitive
 * from it.
 */
#include "engine/physics/circle_collider.h"

namespace engine {

void CircleCollider::setRadius(float radius) {
    if (!acceptRadius(radius) || radius == radius_) return;
    radius_ = radius;
    shapeChanged();
}

void CircleCollider::buildShapes(const ShapeAffine2& m, ShapeSet& out) const {
    out.add(circlePrimitive(m, offset(), radius_));
}

}  // namespace engine
