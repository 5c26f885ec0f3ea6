// BoxCollider: a rectangle of a given size around the collider's offset.
#pragma once

#include "engine/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    /// Full width and height in the object's local units (default 1 × 1).
    Vec2 size() const { return size_; }
    /// Non-finite sizes are refused; parts at or below zero become the small minimum.
    void setSize(Vec2 size);

    const char* kindName() const override { return "BoxCollider"; }

protected:
    void buildShapes(const ShapeAffine2& m, ShapeSet& out) const override;

private:
    Vec2 size_{1, 1};
};

}  // namespace engine
