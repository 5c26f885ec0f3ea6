/*
 * Turns box, circle and capsule colliders into parallelograms and circles in a chosen frame, then
 * answers geometric questions about them. An affine map carries collider space into that frame,
 * and the builders apply it while enforcing a minimum size. The resulting primitives either become
 * Box2D shapes through toBox2d or are used directly for bounds and point tests. shapesOverlap
 * works apart from them, on finished Box2D shapes and their transforms. Nothing here keeps state
 * between calls.
 */
#include "engine/physics/shape_geometry.h"

#include <box2d/b2_distance.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float cross2(Vec2 u, Vec2 v) {
    return u.x * v.y - u.y * v.x;
}

Vec2 perpendicular(Vec2 v) {
    return {-v.y, v.x};
}

/// Keeps a parallelogram's edges at least the minimum long and not parallel, so Box2D always
/// gets a valid convex polygon (a zero scale on one axis would otherwise flatten it).
void fixEdges(Vec2& e1, Vec2& e2) {
    const float minLen = kMinimumColliderSize;
    float l1 = e1.magnitude(), l2 = e2.magnitude();
    if (l1 < minLen && l2 < minLen) {
        e1 = {minLen, 0};
        e2 = {0, minLen};
        return;
    }
    // Dividing by l2 is fine here: the case of both edges being short has already returned, so the
    // other edge has at least the minimum length.
    if (l1 < minLen) e1 = perpendicular(e2 / l2) * minLen;
    if (l2 < minLen) e2 = perpendicular(e1 / e1.magnitude()) * minLen;
    l1 = e1.magnitude();
    l2 = e2.magnitude();
    // Nearly parallel edges (a skewed, collapsed parent): stand the second one upright.
    if (std::fabs(cross2(e1, e2)) < 0.5f * minLen * minLen) e2 = perpendicular(e1 / l1) * l2;
}

bool isCircle(const b2Shape& s) {
    return s.GetType() == b2Shape::e_circle;
}

}  // namespace

bool ShapeAffine2::finite() const {
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d) &&
           std::isfinite(tx) && std::isfinite(ty);
}

// A NaN in either map makes its comparison false, so such maps never count as equal, not even to
// themselves.
bool ShapeAffine2::nearlyEqual(const ShapeAffine2& o, float t) const {
    return std::fabs(a - o.a) <= t && std::fabs(b - o.b) <= t && std::fabs(c - o.c) <= t &&
           std::fabs(d - o.d) <= t && std::fabs(tx - o.tx) <= t && std::fabs(ty - o.ty) <= t;
}

ShapeAffine2 ShapeAffine2::fromMat4(const Mat4& m) {
    // Mat4 stores its columns one after another: 0 and 1 are the x axis, 4 and 5 the y axis, 12
    // and 13 the translation.
    return {m.m[0], m.m[1], m.m[4], m.m[5], m.m[12], m.m[13]};
}

ShapeAffine2 ShapeAffine2::intoFrame(Vec2 origin, float radians) {
    float cs = std::cos(radians), sn = std::sin(radians);
    // R(-angle) * (p - origin)
    ShapeAffine2 r{cs, -sn, sn, cs, 0, 0};
    // The translation is the rotated origin negated, which sends the origin to zero. With origin
    // (2, 0) and a quarter turn, the world point (2, 1) becomes (1, 0).
    r.tx = -(r.a * origin.x + r.c * origin.y);
    r.ty = -(r.b * origin.x + r.d * origin.y);
    return r;
}

ShapeAffine2 operator*(const ShapeAffine2& l, const ShapeAffine2& r) {
    ShapeAffine2 o;
    o.a = l.a * r.a + l.c * r.b;
    o.b = l.b * r.a + l.d * r.b;
    o.c = l.a * r.c + l.c * r.d;
    o.d = l.b * r.c + l.d * r.d;
    // The right map's translation passes through the left map's linear part before the left
    // translation is added, so the order of the operands matters.
    o.tx = l.a * r.tx + l.c * r.ty + l.tx;
    o.ty = l.b * r.tx + l.d * r.ty + l.ty;
    return o;
}

ShapePrimitive boxPrimitive(const ShapeAffine2& m, Vec2 center, Vec2 size) {
    ShapePrimitive p;
    p.kind = ShapePrimitive::Kind::Polygon;
    p.center = m.apply(center);
    // Edges are directions, so they go through applyVector; the translation is already in the
    // centre.
    p.edge1 = m.applyVector({size.x, 0});
    p.edge2 = m.applyVector({0, size.y});
    fixEdges(p.edge1, p.edge2);
    return p;
}

ShapePrimitive circlePrimitive(const ShapeAffine2& m, Vec2 center, float radius) {
    ShapePrimitive p;
    p.kind = ShapePrimitive::Kind::Circle;
    p.center = m.apply(center);
    // A circle stays a circle under uneven scale: with axis scales 2 and 3, a radius of 0.5
    // becomes 1.5.
    float scale = std::max(m.applyVector({1, 0}).magnitude(), m.applyVector({0, 1}).magnitude());
    p.radius = std::max(radius * scale, kMinimumColliderSize * 0.5f);
    return p;
}

void capsulePrimitives(const ShapeAffine2& m, Vec2 center, Vec2 size, CapsuleDirection direction,
                       ShapeSet& out) {
    Vec2 across =
        m.applyVector(direction == CapsuleDirection::Vertical ? Vec2{size.x, 0} : Vec2{0, size.y});
    Vec2 along =
        m.applyVector(direction == CapsuleDirection::Vertical ? Vec2{0, size.y} : Vec2{size.x, 0});
    float width = across.magnitude();
    float length = along.magnitude();
    float radius = std::max(width * 0.5f, kMinimumColliderSize * 0.5f);
    Vec2 c = m.apply(center);
    // Half the distance between the cap centres. An unscaled vertical capsule of size 1 by 3 has
    // radius 0.5 and halfSegment 1, giving a 1 by 2 rectangle with caps centred 1 above and below
    // the middle.
    float halfSegment = length * 0.5f - radius;
    if (halfSegment <= kMinimumColliderSize * 0.5f) {
        // Not longer than wide: a circle.
        ShapePrimitive circle;
        circle.kind = ShapePrimitive::Kind::Circle;
        circle.center = c;
        circle.radius = radius;
        out.add(circle);
        return;
    }
    // The length cannot be zero here, because the early return leaves only capsules longer than
    // twice their positive radius.
    Vec2 axis = along / length;
    ShapePrimitive rect;
    rect.kind = ShapePrimitive::Kind::Polygon;
    rect.center = c;
    rect.edge1 = perpendicular(axis) * (2 * radius);
    rect.edge2 = axis * (2 * halfSegment);
    fixEdges(rect.edge1, rect.edge2);
    out.add(rect);
    for (float side : {-1.0f, 1.0f}) {
        ShapePrimitive cap;
        cap.kind = ShapePrimitive::Kind::Circle;
        cap.center = c + axis * (side * halfSegment);
        cap.radius = radius;
        out.add(cap);
    }
}

void toBox2d(const ShapePrimitive& p, b2PolygonShape& out) {
    Vec2 h1 = p.edge1 * 0.5f, h2 = p.edge2 * 0.5f;
    Vec2 v[4] = {p.center - h1 - h2, p.center + h1 - h2, p.center + h1 + h2, p.center - h1 + h2};
    if (cross2(p.edge1, p.edge2) < 0) {
        std::swap(v[1], v[3]);  // keep counter-clockwise order (mirrored frames)
    }
    // The fields are filled in directly, so the vertex order and normals computed here are exactly
    // what Box2D uses.
    out.m_count = 4;
    for (int i = 0; i < 4; ++i) {
        out.m_vertices[i].Set(v[i].x, v[i].y);
        Vec2 e = v[(i + 1) % 4] - v[i];
        // For counter-clockwise vertices the outward normal lies to the right of each edge: a
        // bottom edge (2, 0) gives (0, -1).
        Vec2 n = Vec2{e.y, -e.x}.normalized();
        out.m_normals[i].Set(n.x, n.y);
    }
    out.m_centroid.Set(p.center.x, p.center.y);
    out.m_radius = b2_polygonRadius;
}

void toBox2d(const ShapePrimitive& p, b2CircleShape& out) {
    out.m_p.Set(p.center.x, p.center.y);
    out.m_radius = p.radius;
}

Bounds boundsOf(const ShapeSet& set) {
    if (set.count == 0) return {};
    Vec2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
    for (int i = 0; i < set.count; ++i) {
        const ShapePrimitive& p = set.items[i];
        // Half extents along x and y. A parallelogram with edges (2, 0) and (1, 2) reaches 1.5
        // sideways and 1 upwards from its centre.
        Vec2 ext = p.kind == ShapePrimitive::Kind::Circle
                       ? Vec2{p.radius, p.radius}
                       : Vec2{(std::fabs(p.edge1.x) + std::fabs(p.edge2.x)) * 0.5f,
                              (std::fabs(p.edge1.y) + std::fabs(p.edge2.y)) * 0.5f};
        lo = {std::min(lo.x, p.center.x - ext.x), std::min(lo.y, p.center.y - ext.y)};
        hi = {std::max(hi.x, p.center.x + ext.x), std::max(hi.y, p.center.y + ext.y)};
    }
    return {(lo + hi) * 0.5f, hi - lo};
}

bool containsPoint(const ShapeSet& set, Vec2 q) {
    for (int i = 0; i < set.count; ++i) {
        const ShapePrimitive& p = set.items[i];
        if (p.kind == ShapePrimitive::Kind::Circle) {
            if ((q - p.center).sqrMagnitude() <= p.radius * p.radius) return true;
            continue;
        }
        // Solve q - center = u * edge1 + v * edge2 and test |u|, |v| <= 1/2.
        float det = cross2(p.edge1, p.edge2);
        // Parallel edges enclose no area and would make the divisions below divide by zero.
        if (det == 0) continue;
        Vec2 r = q - p.center;
        // Cramer's rule. With edges (2, 0) and (0, 4) and r = (1, 1), det is 8, u is 0.5 and v is
        // 0.25: on the border, which counts as inside.
        float u = cross2(r, p.edge2) / det;
        float v = cross2(p.edge1, r) / det;
        if (std::fabs(u) <= 0.5f + 1e-6f && std::fabs(v) <= 0.5f + 1e-6f) return true;
    }
    return false;
}

bool shapesOverlap(const b2Shape& a, int childA, const b2Transform& xfA, const b2Shape& b,
                   int childB, const b2Transform& xfB) {
    // A small slack so that rounding doesn't separate shapes that exactly touch.
    constexpr float kTouch = 10.0f * b2_epsilon;
    if (isCircle(a) && isCircle(b)) {
        const auto& ca = static_cast<const b2CircleShape&>(a);
        const auto& cb = static_cast<const b2CircleShape&>(b);
        b2Vec2 pa = b2Mul(xfA, ca.m_p), pb = b2Mul(xfB, cb.m_p);
        float r = ca.m_radius + cb.m_radius + kTouch;
        return b2DistanceSquared(pa, pb) <= r * r;
    }
    // Distance between the cores (circle centres, bare polygons), then the circle radii.
    b2DistanceInput input;
    input.proxyA.Set(&a, childA);
    input.proxyB.Set(&b, childB);
    input.transformA = xfA;
    input.transformB = xfB;
    // With radii on, b2Distance would also subtract the polygon skin; the circle radii are added
    // back by hand in `reach`.
    input.useRadii = false;
    b2SimplexCache cache;
    // A zero count tells b2Distance that there is no earlier simplex to start from, so the cache
    // must be cleared before the call.
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    float reach = (isCircle(a) ? a.m_radius : 0.0f) + (isCircle(b) ? b.m_radius : 0.0f);
    return output.distance <= reach + kTouch;
}

}  // namespace engine
