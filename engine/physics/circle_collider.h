// CircleCollider: a circle of a given radius around the collider's offset.
#pragma once

#include "engine/physics/collider.h"

namespace engine {

class CircleCollider : public Collider {
public:
    /// Radius as set, before the object's scale (default 0.5); the shape uses the larger of
    /// the object's x and y scales.
    float radius() const { return radius_; }
    /// Non-finite radii are refused; a radius at or below zero becomes the small minimum.
    void setRadius(float radius);

    const char* kindName() const override { return "CircleCollider"; }

protected:
    void buildShapes(const ShapeAffine2& m, ShapeSet& out) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
