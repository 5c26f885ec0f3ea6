/*
 * Looks the main camera up anew on each conversion, so a change of camera needs no update here.
 */
#include "app/world/camera_pointer_to_world.h"

#include <memory>

#include "engine/core/scene.h"
#include "engine/render/camera.h"

namespace app {

bool MainCameraPointerToWorld::screenToWorld(engine::Vec2 screen, engine::Vec2& world) const {
    engine::Camera* camera = engine::Camera::main(scene_);
    // Without a main camera the caller's world value stays untouched.
    if (!camera) return false;
    world = camera->screenToWorldPoint({screen.x, screen.y, 0}).xy();
    return true;
}

void CameraPointerSystem::onSceneCreated(engine::Scene& scene) {
    scene.services().own<engine::PointerToWorld>(std::make_shared<MainCameraPointerToWorld>(scene));
}

}  // namespace app
