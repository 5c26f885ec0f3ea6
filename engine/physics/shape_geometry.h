// Collider shapes as plain primitives in a chosen frame (a body's or the world), their Box2D
// form, their bounds, and the exact overlap test the overlap queries use.
#pragma once

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <array>

#include "engine/core/math.h"
#include "engine/physics/physics_types.h"

namespace engine {

/// 2D affine map: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct ShapeAffine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    bool finite() const;
    /// Component-wise equality within `tolerance`.
    bool nearlyEqual(const ShapeAffine2& o, float tolerance) const;

    /// The x/y part of a world matrix (z ignored).
    static ShapeAffine2 fromMat4(const Mat4& m);
    /// World to the local frame of a rigid pose (origin and angle in radians).
    static ShapeAffine2 intoFrame(Vec2 origin, float radians);
};
/// `lhs` applied after `rhs`.
ShapeAffine2 operator*(const ShapeAffine2& lhs, const ShapeAffine2& rhs);

/// A parallelogram (centre ± edge1/2 ± edge2/2) or a circle.
struct ShapePrimitive {
    enum class Kind { Polygon, Circle };
    Kind kind = Kind::Polygon;
    Vec2 center;
    Vec2 edge1, edge2;
    float radius = 0;
};

/// Up to three primitives: a capsule is a rectangle and two circles.
struct ShapeSet {
    std::array<ShapePrimitive, 3> items;
    int count = 0;
    void add(const ShapePrimitive& p) {
        if (count < static_cast<int>(items.size())) items[count++] = p;
    }
};

/// A box of `size` centred on `center` in collider space, mapped by `m`.
ShapePrimitive boxPrimitive(const ShapeAffine2& m, Vec2 center, Vec2 size);
/// A circle of `radius` centred on `center` in collider space; the radius grows with the
/// larger scale of the two axes.
ShapePrimitive circlePrimitive(const ShapeAffine2& m, Vec2 center, float radius);
/// A capsule of `size` (full width and height) centred on `center`, long along `direction`.
void capsulePrimitives(const ShapeAffine2& m, Vec2 center, Vec2 size, CapsuleDirection direction,
                       ShapeSet& out);

/// The Box2D shape of a primitive.
void toBox2d(const ShapePrimitive& p, b2PolygonShape& out);
void toBox2d(const ShapePrimitive& p, b2CircleShape& out);

/// Axis-aligned bounds around every primitive of the set.
Bounds boundsOf(const ShapeSet& set);
/// True when the point lies inside (or on) one of the primitives.
bool containsPoint(const ShapeSet& set, Vec2 p);

/// Exact overlap of two Box2D shapes (touching counts), without the polygon skin Box2D adds
/// for solid contacts.
bool shapesOverlap(const b2Shape& a, int childA, const b2Transform& xfA, const b2Shape& b,
                   int childB, const b2Transform& xfB);

}  // namespace engine
