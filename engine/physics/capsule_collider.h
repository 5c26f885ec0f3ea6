// CapsuleCollider: a rectangle with round ends, standing vertically or lying horizontally.
#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// The ends are half-circles as wide as the capsule; a capsule not longer than it is wide is
/// a circle.
class CapsuleCollider : public Collider {
public:
    /// Full width and height in the object's local units (default 0.5 × 1).
    Vec2 size() const { return size_; }
    /// Non-finite sizes are refused; parts at or below zero become the small minimum.
    void setSize(Vec2 size);
    CapsuleDirection direction() const { return direction_; }
    void setDirection(CapsuleDirection direction);

    const char* kindName() const override { return "CapsuleCollider"; }

protected:
    void buildShapes(const ShapeAffine2& m, ShapeSet& out) const override;

private:
    Vec2 size_{0.5f, 1.0f};
    CapsuleDirection direction_ = CapsuleDirection::Vertical;
};

}  // namespace engine
