// Pointer and drag event data handed to the pointer hooks of UI objects and colliders.
#pragma once

#include "engine/core/math.h"

namespace engine {

class SceneObject;
struct CameraView;

struct PointerEvent {
    /// Screen position in pixels, origin at the lower left.
    Vec2 position;
    Vec2 delta;
    /// Mouse button (0 left, 1 right, 2 middle) or -1 for touch and pen.
    int button = 0;
    /// Touch id, or -1 for the mouse.
    int pointerId = -1;
    /// World position under the pointer (colliders) or the press position (UI).
    Vec3 worldPosition;
    Vec2 pressPosition;
    SceneObject* pressTarget = nullptr;
    /// The camera of the canvas the press landed on (null for a screen-overlay canvas, and
    /// outside a press); valid for the duration of the hook. Converts this event's positions
    /// into that canvas's space.
    const CameraView* pressCamera = nullptr;
    bool dragging = false;
};

}  // namespace engine
