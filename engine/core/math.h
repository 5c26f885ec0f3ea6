// Vectors, quaternions, colours, rectangles and the usual game helpers.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    /// Exact component equality; use approxEqual for "moved or arrived" tests.
    constexpr bool operator==(const Vec2&) const = default;
    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    /// Unit vector, or zero for a (near) zero vector.
    Vec2 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vec2{x / m, y / m} : Vec2{};
    }
    static constexpr Vec2 zero() { return {0, 0}; }
    static constexpr Vec2 one() { return {1, 1}; }
};
constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: implicit like the engines we mimic
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 xy() const { return {x, y}; }
    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vec3 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vec3{x / m, y / m, z / m} : Vec3{};
    }
    static constexpr Vec3 zero() { return {0, 0, 0}; }
    static constexpr Vec3 one() { return {1, 1, 1}; }
};
constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }

inline float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline Vec3 scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
inline float distance(Vec2 a, Vec2 b) { return (a - b).magnitude(); }
inline float distance(Vec3 a, Vec3 b) { return (a - b).magnitude(); }

/// The game's "same position" test: squared distance below 1e-10.
inline bool approxEqual(Vec2 a, Vec2 b) { return (a - b).sqrMagnitude() < 1e-10f; }
inline bool approxEqual(Vec3 a, Vec3 b) { return (a - b).sqrMagnitude() < 1e-10f; }

/// Rotation as a unit quaternion; Euler angles are degrees applied z, then x, then y.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;
    static constexpr Quat identity() { return {}; }
    static Quat angleAxis(float degrees, Vec3 axis);
    static Quat euler(Vec3 degrees);
    static Quat euler(float x, float y, float z) { return euler(Vec3{x, y, z}); }
    /// Euler angles in degrees, each in [0, 360).
    Vec3 eulerAngles() const;
    Quat operator*(Quat o) const;
    Vec3 operator*(Vec3 v) const;
    Quat inverse() const { return {-x, -y, -z, w}; }
    Quat normalized() const;
    bool operator==(const Quat&) const = default;
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr bool contains(Vec2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// An axis-aligned 3D box. It keeps its corners, so the min and max it was made from read back
/// exactly (centre and extents are derived).
struct Box3 {
    Vec3 min;
    Vec3 max;

    static Box3 fromMinMax(Vec3 min, Vec3 max) { return {min, max}; }
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 extents() const { return (max - min) * 0.5f; }
    Vec3 size() const { return max - min; }
    /// Grows the box to hold `other` too.
    void encapsulate(const Box3& other) {
        min = {std::min(min.x, other.min.x), std::min(min.y, other.min.y), std::min(min.z, other.min.z)};
        max = {std::max(max.x, other.max.x), std::max(max.y, other.max.y), std::max(max.z, other.max.z)};
    }
    constexpr bool operator==(const Box3&) const = default;
};

/// Column-major affine 4x4 used for world matrices.
struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    static Mat4 trs(Vec3 t, Quat r, Vec3 s);
    Mat4 operator*(const Mat4& o) const;
    Vec3 transformPoint(Vec3 p) const;
    Vec3 transformDirection(Vec3 d) const;
    /// Inverse of an affine matrix; a singular one (zero scale) yields a pseudo-inverse
    /// that maps the collapsed axis to 0 rather than infinity.
    Mat4 inverseAffine() const;
};

template <typename T>
constexpr T clamp(T v, T lo, T hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
constexpr float clamp01(float v) { return clamp(v, 0.0f, 1.0f); }
/// The game's "same value" test for floats: apart by less than one millionth of the larger
/// magnitude, with a floor of eight times the smallest positive float near 0.
inline bool approxEqual(float a, float b) {
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                     8 * std::numeric_limits<float>::denorm_min());
    return std::fabs(b - a) < tolerance;
}
constexpr float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
constexpr float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * clamp01(t); }
inline Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * clamp01(t); }
inline Color lerp(Color a, Color b, float t) {
    t = clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}
/// Where v lies between a and b, clamped to [0, 1]; 0 when a equals b.
inline float inverseLerp(float a, float b, float v) {
    return a != b ? clamp01((v - a) / (b - a)) : 0.0f;
}

float moveTowards(float current, float target, float maxDelta);
Vec2 moveTowards(Vec2 current, Vec2 target, float maxDistance);
Vec3 moveTowards(Vec3 current, Vec3 target, float maxDistance);
/// Angle in degrees from current toward target by at most maxDelta, the short way round.
float moveTowardsAngle(float current, float target, float maxDelta);
float deltaAngle(float current, float target);
/// Rotates direction `current` toward `target` by at most maxRadians, changing length by at
/// most maxMagnitudeDelta.
Vec3 rotateTowards(Vec3 current, Vec3 target, float maxRadians, float maxMagnitudeDelta);
/// Critically damped spring toward target; deltaTime 0 leaves the value and velocity unchanged.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = std::numeric_limits<float>::infinity());
Vec2 smoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime,
                float maxSpeed = std::numeric_limits<float>::infinity());
Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = std::numeric_limits<float>::infinity());
/// Signed angle in degrees from a to b (counter-clockwise positive).
float signedAngle(Vec2 a, Vec2 b);
float angle(Vec3 a, Vec3 b);
float repeat(float t, float length);
float pingPong(float t, float length);

/// Float to int by truncation toward zero, with NaN reading 0 and overflow clamped.
int32_t toIntSafe(double v);
/// Round half to even, NaN-safe, clamped to the int range.
int32_t roundToInt(float v);

}  // namespace engine
