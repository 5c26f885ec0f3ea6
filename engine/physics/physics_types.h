// Small value types of the 2D physics: body types, force modes, materials, bounds, layer masks.
#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

class Collider;

enum class BodyType { Dynamic, Kinematic, Static };

/// How addForce applies: a force over the next step, or an impulse that changes velocity now.
enum class ForceMode { Force, Impulse };

/// The long axis of a capsule.
enum class CapsuleDirection { Vertical, Horizontal };

/// Surface response of a collider: Box2D mixes two materials as sqrt(f1 * f2) for friction
/// and max(b1, b2) for bounciness.
struct PhysicsMaterial {
    float friction = 0.4f;
    /// 0 keeps no speed along the contact normal, 1 keeps all of it.
    float bounciness = 0.0f;
    bool operator==(const PhysicsMaterial&) const = default;
};

/// Axis-aligned world rectangle given by centre and size.
struct Bounds {
    Vec2 center;
    Vec2 size;
    Vec2 extents() const { return size * 0.5f; }
    Vec2 min() const { return center - extents(); }
    Vec2 max() const { return center + extents(); }
    bool contains(Vec2 p) const {
        Vec2 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
    }
};

/// One bit per object layer (0 to 31).
using LayerMask = uint32_t;
constexpr int kLayerCount = 32;
constexpr LayerMask kAllLayers = 0xffffffffu;
/// The mask holding one layer; an out-of-range layer gives an empty mask.
constexpr LayerMask layerBit(int layer) {
    return layer >= 0 && layer < kLayerCount ? (1u << layer) : 0u;
}

/// The result of a raycast; `collider` is null when nothing was hit.
struct RaycastHit {
    Collider* collider = nullptr;
    Vec2 point;
    Vec2 normal;
    /// Distance from the origin along the ray.
    float distance = 0;
    /// Distance as a fraction of the ray's length.
    float fraction = 0;
    explicit operator bool() const { return collider != nullptr; }
};

/// Smallest width, height or radius a collider shape is built with.
constexpr float kMinimumColliderSize = 0.01f;

}  // namespace engine
