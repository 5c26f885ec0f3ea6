// The area a virtual camera's view is kept inside: a box or a convex polygon in world space.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

/// A world-space confining shape. Polygons are reduced to their convex hull.
class ConfinerShape {
public:
    ConfinerShape() = default;
    /// An axis-aligned box.
    static ConfinerShape box(Vec2 center, Vec2 size);
    /// A polygon from its corners in world space (any winding; made convex).
    static ConfinerShape polygon(const std::vector<Vec2>& points);

    bool empty() const { return points_.size() < 3; }
    bool isBox() const { return box_; }
    /// The hull's corners, counter-clockwise.
    const std::vector<Vec2>& points() const { return points_; }
    Rect bounds() const { return bounds_; }
    bool contains(Vec2 p) const;

    /// The camera centre nearest to `desired` whose view (half width, half height) lies inside
    /// the shape. On an axis where the view is larger than the shape the view is centred on it.
    /// An empty shape confines nothing.
    Vec2 confine(Vec2 desired, Vec2 halfExtents) const;

private:
    std::vector<Vec2> points_;
    Rect bounds_;
    bool box_ = false;
};

}  // namespace engine
