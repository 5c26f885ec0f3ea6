// Registers the touch controls, the camera rig, the player add-ons and the simple walkers with
// their scene-data fields and callable methods.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

/// Adds every touch-control, camera-rig, player add-on and walker type under its scene-data name.
void registerTouchAndCameraTypes(engine::ComponentRegistry& registry);

}  // namespace game
