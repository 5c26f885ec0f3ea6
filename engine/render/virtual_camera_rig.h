// The virtual-camera rig's rules: which virtual camera is live, and where it puts the camera.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/camera_view.h"
#include "engine/render/confiner_shape.h"

namespace engine {

/// What the rig needs to know of one virtual camera this frame.
struct VirtualCameraState {
    /// Enabled and on an active object.
    bool live = true;
    int priority = 10;
    /// Grows each time the virtual camera is enabled; breaks priority ties (latest wins).
    uint64_t enabledSerial = 0;
    float orthographicSize = 5;
    /// The virtual camera's own position (its z is kept while following).
    Vec3 position{0, 0, -10};
    /// The followed target's world position, when there is one.
    std::optional<Vec3> followTarget;
    /// The confining shape, when there is one.
    const ConfinerShape* confiner = nullptr;
};

/// Index of the live virtual camera: the highest priority among the live ones, ties going to the
/// most recently enabled; -1 when none is live.
int chooseLiveCamera(const std::vector<VirtualCameraState>& cameras);

/// Where a virtual camera stands this frame: on its follow target's x and y (own z), then kept so
/// that its view (its orthographic size on `screen`) stays inside its confiner.
Vec3 virtualCameraPosition(const VirtualCameraState& camera, PixelSize screen);

/// A running count for `VirtualCameraState::enabledSerial`.
uint64_t nextEnabledSerial();

}  // namespace engine
