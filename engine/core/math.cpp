/*
 * Computes rotations, affine matrices, limited steps and spring damping. Rotations share one
 * convention: angleAxis builds the factors, euler multiplies them, eulerAngles undoes that
 * product, and Mat4::trs writes the rotated axes as matrix columns. The angle helpers rest on
 * repeat, which deltaAngle uses to find the short way round for moveTowardsAngle. No function
 * keeps state between calls: smoothDamp leaves its velocity with the caller, who passes the same
 * variable again on the next step.
 */
#include "engine/core/math.h"

namespace engine {

Quat Quat::angleAxis(float degrees, Vec3 axis) {
    Vec3 n = axis.normalized();
    // Rotating a vector applies the quaternion on both sides, so it holds half the angle: 90
    // degrees about y gives (0, 0.707, 0, 0.707).
    float half = degrees * kDeg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Quat::euler(Vec3 d) {
    // z first, then x, then y: q = qy * qx * qz.
    return (angleAxis(d.y, {0, 1, 0}) * angleAxis(d.x, {1, 0, 0}) * angleAxis(d.z, {0, 0, 1}))
        .normalized();
}

static float wrapDegrees(float a) {
    a = std::fmod(a, 360.0f);
    if (a < 0) a += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360, which must read as 0 to stay in [0,
    // 360).
    if (a >= 360.0f) a -= 360.0f;
    return a == 0.0f ? 0.0f : a;  // no "-0"
}

Vec3 Quat::eulerAngles() const {
    // Inverse of euler(): the rotation matrix is R = Ry * Rx * Rz. The pitch comes from atan2 of
    // its sine and cosine, which stays accurate next to +-90 degrees where asin does not. The yaw
    // comes from the matrix's third column, except at (float-)exact vertical pitch, where yaw and
    // roll turn about the same axis and all of the turn is put into the yaw. The roll is then
    // solved from what remains after undoing that yaw, so the three angles always give back
    // this rotation.
    float r00 = 1.0f - 2.0f * (y * y + z * z), r01 = 2.0f * (x * y - w * z);
    float r02 = 2.0f * (x * z + w * y), r12 = 2.0f * (y * z - w * x);
    float r20 = 2.0f * (x * z - w * y), r21 = 2.0f * (y * z + w * x);
    float r22 = 1.0f - 2.0f * (x * x + y * y);
    float cosX = std::sqrt(r02 * r02 + r22 * r22);
    float ex = std::atan2(-r12, cosX);
    // At vertical pitch r02 and r22 are both near 0 and their atan2 would be noise. Pitch 90, yaw
    // 50, roll 20 reads back as 90, 30, 0, the same rotation.
    float ey = cosX > 1e-5f ? std::atan2(r02, r22) : std::atan2(-r20, r00);
    float sy = std::sin(ey), cy = std::cos(ey);
    // The first row of Rx * Rz is (cos z, -sin z, 0), so undoing the yaw leaves the roll's sine
    // and cosine.
    float ez = std::atan2(sy * r21 - cy * r01, cy * r00 - sy * r20);
    return {wrapDegrees(ex * kRad2Deg), wrapDegrees(ey * kRad2Deg), wrapDegrees(ez * kRad2Deg)};
}

// The right operand turns first: (a * b) * v equals a * (b * v).
Quat Quat::operator*(Quat o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Gives q * v * inverse(q) through two cross products; this holds for unit quaternions only.
Vec3 Quat::operator*(Vec3 v) const {
    Vec3 u{x, y, z};
    Vec3 t = cross(u, v) * 2.0f;
    return v + t * w + cross(u, t);
}

Quat Quat::normalized() const {
    float m = std::sqrt(x * x + y * y + z * z + w * w);
    if (m < 1e-12f) return identity();
    return {x / m, y / m, z / m, w / m};
}

// Each column is a rotated axis times its scale, so a point is scaled first, then rotated, then
// moved.
Mat4 Mat4::trs(Vec3 t, Quat r, Vec3 s) {
    Vec3 ax = r * Vec3{1, 0, 0}, ay = r * Vec3{0, 1, 0}, az = r * Vec3{0, 0, 1};
    Mat4 out;
    out.m[0] = ax.x * s.x; out.m[1] = ax.y * s.x; out.m[2] = ax.z * s.x; out.m[3] = 0;
    out.m[4] = ay.x * s.y; out.m[5] = ay.y * s.y; out.m[6] = ay.z * s.y; out.m[7] = 0;
    out.m[8] = az.x * s.z; out.m[9] = az.y * s.z; out.m[10] = az.z * s.z; out.m[11] = 0;
    out.m[12] = t.x; out.m[13] = t.y; out.m[14] = t.z; out.m[15] = 1;
    return out;
}

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            // Column-major storage puts row r of column c at m[c * 4 + r]; the product applies `o`
            // first.
            for (int k = 0; k < 4; ++k) sum += m[k * 4 + row] * o.m[c * 4 + k];
            r.m[c * 4 + row] = sum;
        }
    return r;
}

Vec3 Mat4::transformPoint(Vec3 p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

// Leaves out the translation but keeps the scale, so a unit direction may come back with another
// length.
Vec3 Mat4::transformDirection(Vec3 d) const {
    return {m[0] * d.x + m[4] * d.y + m[8] * d.z, m[1] * d.x + m[5] * d.y + m[9] * d.z,
            m[2] * d.x + m[6] * d.y + m[10] * d.z};
}

Mat4 Mat4::inverseAffine() const {
    // Invert the 3x3 linear part by its columns; an axis of (near) zero length maps to 0.
    Vec3 c[3] = {{m[0], m[1], m[2]}, {m[4], m[5], m[6]}, {m[8], m[9], m[10]}};
    float det = dot(c[0], cross(c[1], c[2]));
    Mat4 r;
    if (std::fabs(det) > 1e-12f) {
        // The rows of the inverse are the cross products of the other two columns over the
        // determinant.
        Vec3 r0 = cross(c[1], c[2]) / det, r1 = cross(c[2], c[0]) / det, r2 = cross(c[0], c[1]) / det;
        r.m[0] = r0.x; r.m[4] = r0.y; r.m[8] = r0.z;
        r.m[1] = r1.x; r.m[5] = r1.y; r.m[9] = r1.z;
        r.m[2] = r2.x; r.m[6] = r2.y; r.m[10] = r2.z;
    } else {
        // Pseudo-inverse per axis: fine for the orthogonal-with-scale matrices transforms build.
        for (int i = 0; i < 3; ++i) {
            // Dividing a column by its squared length gives 1 against itself and 0 against the
            // orthogonal others. Small scales land here too: a uniform 0.00001 has det 1e-15, yet
            // len2 is 1e-10 and each axis still inverts.
            float len2 = c[i].sqrMagnitude();
            Vec3 row = len2 > 1e-12f ? c[i] / len2 : Vec3{};
            r.m[0 + i] = row.x; r.m[4 + i] = row.y; r.m[8 + i] = row.z;
        }
    }
    Vec3 t{m[12], m[13], m[14]};
    // Needs the finished linear part: the inverse must first undo the rotation and scale on the
    // old translation, then subtract it.
    Vec3 it = r.transformDirection(t);
    r.m[12] = -it.x; r.m[13] = -it.y; r.m[14] = -it.z;
    r.m[3] = r.m[7] = r.m[11] = 0; r.m[15] = 1;
    return r;
}

float moveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + std::copysign(maxDelta, target - current);
}

template <typename V>
static V moveTowardsVec(V current, V target, float maxDistance) {
    V d = target - current;
    float sq = d.sqrMagnitude();
    // The zero test prevents a division by zero below. A negative distance skips the squared
    // comparison, which would lose its sign, and steps away from the target.
    if (sq == 0 || (maxDistance >= 0 && sq <= maxDistance * maxDistance)) return target;
    float dist = std::sqrt(sq);
    return current + d / dist * maxDistance;
}
Vec2 moveTowards(Vec2 c, Vec2 t, float m) { return moveTowardsVec(c, t, m); }
Vec3 moveTowards(Vec3 c, Vec3 t, float m) { return moveTowardsVec(c, t, m); }

float repeat(float t, float length) {
    if (length == 0) return 0;
    // floor wraps negative input upward: repeat(-30, 360) is -30 + 360 = 330. The clamp catches
    // rounding just outside the range.
    return clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float pingPong(float t, float length) {
    if (length == 0) return 0;
    t = repeat(t, length * 2.0f);
    // Folds the second half of the doubled period back: t = 4 with length 3 gives 3 - 1 = 2.
    return length - std::fabs(t - length);
}

float deltaAngle(float current, float target) {
    float d = repeat(target - current, 360.0f);
    // Takes the short way round: 10 to 350 is 340, so -20. Exactly 180 stays positive.
    if (d > 180.0f) d -= 360.0f;
    return d;
}

float moveTowardsAngle(float current, float target, float maxDelta) {
    float d = deltaAngle(current, target);
    if (-maxDelta < d && d < maxDelta) return target;
    // Aims at current + d rather than target so the step crosses the wrap: 350 toward 10 by 15
    // gives 365, which is not wrapped back.
    return moveTowards(current, current + d, maxDelta);
}

Vec3 rotateTowards(Vec3 current, Vec3 target, float maxRadians, float maxMagnitudeDelta) {
    float lc = current.magnitude(), lt = target.magnitude();
    // A near-zero vector has no direction to turn, so it moves in a straight line instead.
    if (lc < 1e-6f || lt < 1e-6f) return moveTowards(current, target, maxMagnitudeDelta);
    Vec3 a = current / lc, b = target / lt;
    // Rounding can push the dot product of unit vectors past 1, where acos returns NaN.
    float cosA = clamp(dot(a, b), -1.0f, 1.0f);
    float ang = std::acos(cosA);
    float len = moveTowards(lc, lt, maxMagnitudeDelta);
    if (ang < 1e-6f) return b * len;
    float step = std::min(ang, maxRadians);
    Vec3 axis = cross(a, b);
    if (axis.sqrMagnitude() < 1e-12f) {
        // Opposite vectors leave no turning plane, so a perpendicular axis is picked; the 0.9 test
        // avoids crossing `a` with an axis almost parallel to it.
        axis = std::fabs(a.x) < 0.9f ? cross(a, Vec3{1, 0, 0}) : cross(a, Vec3{0, 1, 0});
    }
    Vec3 dir = Quat::angleAxis(step * kRad2Deg, axis) * a;
    return dir * len;
}

float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt,
                 float maxSpeed) {
    if (dt <= 0) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x) without calling it: smoothTime 0.5 and dt 0.1 give x = 0.4 and e =
    // 0.670.
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float original = target;
    float maxChange = maxSpeed * smoothTime;
    change = clamp(change, -maxChange, maxChange);
    // With the gap limited, the spring pulls toward a nearer, temporary target; `original` keeps
    // the real one for the overshoot test.
    target = current - change;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True when the step reached or passed the real target from either side; it then lands there
    // with zero velocity.
    if ((original - current > 0.0f) == (out > original)) {
        out = original;
        velocity = (out - original) / dt;
    }
    return out;
}

template <typename V>
static V smoothDampVec(V current, V target, V& velocity, float smoothTime, float dt, float maxSpeed) {
    if (dt <= 0) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    V change = current - target;
    V original = target;
    float maxChange = maxSpeed * smoothTime;
    float sq = change.sqrMagnitude();
    // Limits the length, not each component, so the direction of travel is kept.
    if (sq > maxChange * maxChange) change = change / std::sqrt(sq) * maxChange;
    target = current - change;
    V temp = (velocity + change * omega) * dt;
    velocity = (velocity - temp * omega) * e;
    V out = target + (change + temp) * e;
    // A positive dot product means `out` lies beyond the target along the way from `current`.
    if (dot(original - current, out - original) > 0) {
        out = original;
        velocity = (out - original) / dt;
    }
    return out;
}
Vec2 smoothDamp(Vec2 c, Vec2 t, Vec2& v, float s, float dt, float m) { return smoothDampVec(c, t, v, s, dt, m); }
Vec3 smoothDamp(Vec3 c, Vec3 t, Vec3& v, float s, float dt, float m) { return smoothDampVec(c, t, v, s, dt, m); }

float signedAngle(Vec2 a, Vec2 b) {
    // atan2 takes the cross and dot products unnormalized, as their common length factor cancels:
    // (1, 0) to (0, 1) gives 90.
    return std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y) * kRad2Deg;
}

float angle(Vec3 a, Vec3 b) {
    float d = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
    if (d < 1e-15f) return 0;
    return std::acos(clamp(dot(a, b) / d, -1.0f, 1.0f)) * kRad2Deg;
}

int32_t toIntSafe(double v) {
    if (std::isnan(v)) return 0;
    // Both limits are exact as doubles, and testing them first matters because casting an
    // out-of-range value is undefined.
    if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

int32_t roundToInt(float v) {
    if (std::isnan(v)) return 0;
    return toIntSafe(std::nearbyint(static_cast<double>(v)));  // default FE_TONEAREST: half to even
}

}  // namespace engine
