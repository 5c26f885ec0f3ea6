// Collision: what onCollisionEnter / onCollisionExit tell a component about a solid contact.
#pragma once

#include "engine/core/math.h"

namespace engine {

class Body2D;
class Collider;

/// Seen from the receiving side: `otherCollider` belongs to the receiver, `collider` to the
/// thing it touched.
struct Collision {
    /// The collider that was touched (the other side).
    Collider* collider = nullptr;
    /// The receiver's own collider of this contact.
    Collider* otherCollider = nullptr;
    /// Bodies of the two colliders; null for a collider without a body.
    Body2D* body = nullptr;
    Body2D* otherBody = nullptr;
    /// First contact point in world space (enter only).
    Vec2 point;
    /// Contact normal pointing from the other collider toward the receiver (enter only).
    Vec2 normal;
    /// The receiver's velocity minus the other's at first touch (enter only).
    Vec2 relativeVelocity;
    /// Number of contact points at first touch; 0 on exit.
    int contactCount = 0;
};

}  // namespace engine
