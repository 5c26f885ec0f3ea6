// What the collider pointer pass needs from outside physics: the main camera's screen-to-world
// conversion and the pointers of the frame. The renderer's camera and the input devices
// implement these and register them as services.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/pointer_source.h"

namespace engine {

/// Screen to world conversion of the scene's main camera; the renderer registers its main
/// camera under this type in the scene's services.
class PointerToWorld {
public:
    virtual ~PointerToWorld() = default;
    /// The world point under a screen position in pixels (origin lower left); false when
    /// there is no camera to convert with.
    virtual bool screenToWorld(Vec2 screen, Vec2& world) const = 0;
};

}  // namespace engine
