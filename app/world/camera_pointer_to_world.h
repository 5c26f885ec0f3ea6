// Gives each scene's collider pointer pass the main camera's screen-to-world conversion.
#pragma once

#include "engine/core/frame_system.h"
#include "engine/physics/pointer_world.h"

namespace app {

/// Converts through whatever camera is the scene's main one at the time of the call.
class MainCameraPointerToWorld : public engine::PointerToWorld {
public:
    explicit MainCameraPointerToWorld(const engine::Scene& scene) : scene_(scene) {}
    bool screenToWorld(engine::Vec2 screen, engine::Vec2& world) const override;

private:
    const engine::Scene& scene_;
};

/// Puts a MainCameraPointerToWorld into every new scene's services.
class CameraPointerSystem : public engine::FrameSystem {
public:
    void onSceneCreated(engine::Scene& scene) override;
};

}  // namespace app
