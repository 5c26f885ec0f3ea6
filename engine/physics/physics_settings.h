// PhysicsSettings: the project's physics setup handed to every scene's physics world.
#pragma once

#include "engine/core/math.h"
#include "engine/physics/collision_matrix.h"

namespace engine {

struct PhysicsSettings {
    /// World gravity; a scene may set another on its world.
    Vec2 gravity{0.0f, -9.81f};
    CollisionMatrix collisionMatrix;
    /// Whether overlap and ray queries report trigger colliders.
    bool queriesHitTriggers = true;
    /// Layers whose colliders take pointer hooks.
    LayerMask pointerLayers = kAllLayers;
    /// Screen distance in pixels a pressed pointer must travel before a drag begins.
    float dragThreshold = 10.0f;
    int velocityIterations = 8;
    int positionIterations = 3;
};

}  // namespace engine
