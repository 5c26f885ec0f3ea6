/*
 * Builds convex confining shapes and moves a view's centre so that the view stays inside them.
 * Both factories go through convexHull, so points_ holds either no points or a counter-clockwise
 * convex hull, and the cross product tests in contains and confine rely on that winding. confine
 * clamps per axis for a box; for other polygons it builds the region of allowed centres with
 * clipLeft and picks the nearest point of it.
 */
#include "engine/render/confiner_shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

float cross2(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Monotone chain: the sorted points are walked left to right for the lower side, then back for the
// upper side. Non-finite points go first because NaN would break the sort, and duplicates are
// found only once equal points are neighbours. The <= 0 test also drops points lying on a straight
// edge, so collinear input ends as two points.
std::vector<Vec2> convexHull(std::vector<Vec2> pts) {
    std::erase_if(pts, [](Vec2 p) { return !std::isfinite(p.x) || !std::isfinite(p.y); });
    std::sort(pts.begin(), pts.end(),
              [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    pts.erase(std::unique(pts.begin(), pts.end()), pts.end());
    if (pts.size() < 3) return pts;
    std::vector<Vec2> hull(2 * pts.size());
    size_t k = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && cross2(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
        hull[k++] = pts[i];
    }
    // t keeps the way back from popping the finished lower side.
    for (size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross2(hull[k - 2], hull[k - 1], pts[i - 1]) <= 0) --k;
        hull[k++] = pts[i - 1];
    }
    // The way back ends on the starting point, so the last entry is a duplicate.
    hull.resize(k - 1);
    return hull;
}

// Keeps the part of convex polygon `subject` on the left of the directed edge a -> b.
std::vector<Vec2> clipLeft(const std::vector<Vec2>& subject, Vec2 a, Vec2 b) {
    std::vector<Vec2> out;
    const float eps = 1e-5f;
    auto side = [&](Vec2 p) { return cross2(a, b, p); };
    for (size_t i = 0; i < subject.size(); ++i) {
        Vec2 p = subject[i], q = subject[(i + 1) % subject.size()];
        float sp = side(p), sq = side(q);
        if (sp >= -eps) out.push_back(p);
        if ((sp >= -eps) != (sq >= -eps)) {
            // The two sides differ here, so the divisor is not zero. With sp = 3 and sq = -1 the
            // edge is cut at t = 0.75 of the way from p to q.
            float t = sp / (sp - sq);
            out.push_back(p + (q - p) * t);
        }
    }
    return out;
}

Vec2 closestOnSegment(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    float len2 = ab.sqrMagnitude();
    // A one-point region makes both ends equal; this avoids dividing by zero.
    if (len2 <= 0) return a;
    float t = clamp01(dot(p - a, ab) / len2);
    return a + ab * t;
}

}  // namespace

ConfinerShape ConfinerShape::box(Vec2 center, Vec2 size) {
    Vec2 h{std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f};
    ConfinerShape s = polygon({{center.x - h.x, center.y - h.y},
                               {center.x + h.x, center.y - h.y},
                               {center.x + h.x, center.y + h.y},
                               {center.x - h.x, center.y + h.y}});
    // A box without width or height collapses to fewer than three hull points, so it stays empty
    // and is not marked as a box.
    s.box_ = !s.empty();
    return s;
}

ConfinerShape ConfinerShape::polygon(const std::vector<Vec2>& points) {
    ConfinerShape s;
    s.points_ = convexHull(points);
    if (s.points_.size() < 3) {
        s.points_.clear();
        return s;
    }
    float minX = s.points_[0].x, maxX = minX, minY = s.points_[0].y, maxY = minY;
    for (Vec2 p : s.points_) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    s.bounds_ = {minX, minY, maxX - minX, maxY - minY};
    // A four-cornered hull that fills its bounds is a box.
    s.box_ = s.points_.size() == 4 && std::all_of(s.points_.begin(), s.points_.end(), [&](Vec2 p) {
                 // Exact comparison works because the limits were copied from these same points.
                 return (p.x == minX || p.x == maxX) && (p.y == minY || p.y == maxY);
             });
    return s;
}

bool ConfinerShape::contains(Vec2 p) const {
    if (empty()) return false;
    for (size_t i = 0; i < points_.size(); ++i)
        if (cross2(points_[i], points_[(i + 1) % points_.size()], p) < -1e-5f) return false;
    return true;
}

Vec2 ConfinerShape::confine(Vec2 desired, Vec2 half) const {
    if (empty()) return desired;
    half = {std::fabs(half.x), std::fabs(half.y)};
    auto axisFallback = [&](Vec2 p) {
        const Rect& b = bounds_;
        Vec2 c = {b.x + b.width * 0.5f, b.y + b.height * 0.5f};
        // A box from x = -10 to 10 with a half width of 4 lets the centre move from -6 to 6; a
        // half width of 12 does not fit and gives the middle, 0.
        float x = 2 * half.x <= b.width ? clamp(p.x, b.x + half.x, b.x + b.width - half.x) : c.x;
        float y = 2 * half.y <= b.height ? clamp(p.y, b.y + half.y, b.y + b.height - half.y) : c.y;
        return Vec2{x, y};
    };
    if (box_) return axisFallback(desired);
    // The centres whose view fits: the hull shrunk by the view's four corners.
    std::vector<Vec2> feasible;
    const Vec2 corners[4] = {
        {-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
    // A centre is allowed when centre + corner lies in the hull for each corner, which means it
    // lies in the hull shifted by -corner. Start with one shifted hull and clip it by the edges of
    // the other three.
    for (Vec2 p : points_) feasible.push_back(p - corners[0]);
    for (int k = 1; k < 4 && !feasible.empty(); ++k)
        for (size_t i = 0; i < points_.size() && !feasible.empty(); ++i)
            feasible = clipLeft(feasible, points_[i] - corners[k],
                                points_[(i + 1) % points_.size()] - corners[k]);
    // The view fits nowhere in the polygon, so its bounds are used instead.
    if (feasible.empty()) return axisFallback(desired);
    bool inside = true;
    for (size_t i = 0; i < feasible.size() && inside; ++i)
        if (cross2(feasible[i], feasible[(i + 1) % feasible.size()], desired) < -1e-5f)
            inside = false;
    // The size check matters: a region shrunk to a point or a segment would pass the side test for
    // centres that are not on it.
    if (inside && feasible.size() >= 3) return desired;
    Vec2 best = feasible[0];
    float bestDistance = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < feasible.size(); ++i) {
        Vec2 q = closestOnSegment(desired, feasible[i], feasible[(i + 1) % feasible.size()]);
        float d = (q - desired).sqrMagnitude();
        if (d < bestDistance) {
            bestDistance = d;
            best = q;
        }
    }
    return best;
}

}  // namespace engine
