/*
 * Answers questions about input, camera and dialogue for components that hold no links to those
 * systems. Nothing is cached: every call looks the service or camera up again through the asking
 * component, so a change shows at the next call. Returned pointers are borrowed and can be null,
 * and a missing service gives null, false or an empty optional.
 */
#include "game/player/rig_support.h"

#include "dialogue/runtime.h"
#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "engine/core/services.h"
#include "engine/input/devices.h"
#include "engine/input/input_system.h"
#include "engine/input/legacy_input.h"
#include "engine/render/camera.h"
#include "engine/render/render_device.h"

namespace game::rig {

bool conversationActive(const engine::Component& asker) {
    auto* runtime = asker.services().get<dialogue::Runtime>();
    return runtime && runtime->isConversationActive();
}

engine::InputSystem* input(const engine::Component& asker) {
    return asker.services().get<engine::InputSystem>();
}

engine::Camera* mainCamera(const engine::Component& asker) {
    return engine::Camera::main(asker.scene());
}

engine::RenderDevice* renderDevice(const engine::Component& asker) {
    return asker.services().get<engine::RenderDevice>();
}

// Falls back to the mouse while the input system reports no current pointer.
engine::Pointer* currentPointer(const engine::Component& asker) {
    engine::InputSystem* in = input(asker);
    if (!in) return nullptr;
    if (engine::Pointer* pointer = in->pointer()) return pointer;
    return in->mouse();
}

const engine::LegacyInput* legacy(const engine::Component& asker) {
    engine::InputSystem* in = input(asker);
    return in ? &in->legacy() : nullptr;
}

// An empty result keeps "no pointer device" distinct from a pointer resting at (0, 0).
std::optional<engine::Vec2> pointerScreenPosition(const engine::Component& asker) {
    engine::Pointer* pointer = currentPointer(asker);
    if (!pointer) return std::nullopt;
    return pointer->position();
}

std::optional<engine::Vec3> screenToWorld(const engine::Component& asker, engine::Vec2 screen) {
    engine::Camera* camera = mainCamera(asker);
    if (!camera) return std::nullopt;
    return camera->screenToWorldPoint({screen.x, screen.y, 0});
}

// Button 0 is the left one; a missing input system reads as not held.
bool leftMouseHeld(const engine::Component& asker) {
    engine::InputSystem* in = input(asker);
    return in && in->legacy().getMouseButton(0);
}

}  // namespace game::rig
