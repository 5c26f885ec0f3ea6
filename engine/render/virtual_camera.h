// VirtualCamera and CameraBrain: several virtual cameras stand in a scene; the brain on the real
// camera shows the live one.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/render/confiner_shape.h"
#include "engine/render/virtual_camera_rig.h"

namespace engine {

class Camera;

/// A place the camera can be put: follows a target and keeps its view inside a confiner.
class VirtualCamera : public Component {
public:
    int priority = 10;
    float orthographicSize = 5;
    /// The object whose x and y this camera takes each frame (its own z stays).
    Ref<SceneObject> follow;
    /// Corners of a world-space confining polygon from scene data; empty = none.
    std::vector<Vec2> confinerPoints;

    /// Sets the confining shape from code (replaces confinerPoints).
    void setConfiner(ConfinerShape shape);
    /// Removes the confiner.
    void clearConfiner();
    /// The confining shape in use, or nullptr.
    const ConfinerShape* confiner() const;

    /// Moves this virtual camera to `position` at once; when it is live the camera goes there in
    /// the same call, with no transition.
    void placeAt(Vec3 position);

    /// What the rig's rules need of this camera now.
    VirtualCameraState state() const;
    /// Follows and confines: moves its object to where it stands this frame.
    void updatePosition(PixelSize screen);
    uint64_t enabledSerial() const { return enabledSerial_; }

    void onEnable() override;

private:
    uint64_t enabledSerial_ = 0;
    mutable ConfinerShape shape_;
    mutable std::vector<Vec2> shapePoints_;
    bool shapeFromCode_ = false;
};

/// Sits beside a Camera. After the frame's late updates it picks the live virtual camera (the
/// highest priority among the enabled ones, ties to the most recently enabled) and cuts the
/// camera to it: position and orthographic size, with no blend.
class CameraBrain : public Component {
public:
    /// The live virtual camera after the last update, or nullptr.
    VirtualCamera* liveCamera() const { return live_.get(); }
    /// True when the last update switched to another virtual camera.
    bool cutLastUpdate() const { return cut_; }
    /// Chooses and places (the scene renderer calls it after onLateFrame).
    void updateBrain();
    /// Puts the camera where `v` stands now.
    void applyCamera(const VirtualCamera& v);

private:
    Ref<VirtualCamera> live_;
    bool cut_ = false;
};

}  // namespace engine
