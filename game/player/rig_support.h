// Small lookups shared by the touch controls, the camera rig, the player add-ons and the walkers:
// the dialogue's conversation flag, the process's input, the main camera and the pointer.
#pragma once

#include <optional>

#include "engine/core/math.h"

namespace engine {
class Camera;
class Component;
class InputSystem;
class LegacyInput;
class Pointer;
class RenderDevice;
}  // namespace engine

namespace game::rig {

/// True while the dialogue layer reports an active conversation (false without a runtime).
bool conversationActive(const engine::Component& asker);
/// The process's input system, or null.
engine::InputSystem* input(const engine::Component& asker);
/// The scene's main camera, or null.
engine::Camera* mainCamera(const engine::Component& asker);
/// The drawing surface (cursor visibility and lock), or null.
engine::RenderDevice* renderDevice(const engine::Component& asker);
/// The current pointer device (the last one used, else the mouse), or null.
engine::Pointer* currentPointer(const engine::Component& asker);
/// The older key, button and axis queries, or null without an input system.
const engine::LegacyInput* legacy(const engine::Component& asker);
/// The current pointer's screen position, or nothing without a pointer device.
std::optional<engine::Vec2> pointerScreenPosition(const engine::Component& asker);
/// The main camera's world point under a screen point (depth 0), or nothing without a main camera.
std::optional<engine::Vec3> screenToWorld(const engine::Component& asker, engine::Vec2 screen);
/// The left mouse button is held on the current mouse (false without one).
bool leftMouseHeld(const engine::Component& asker);

}  // namespace game::rig
