/*
 * Scans the input system's devices once a frame and moves `inputDevice` to a kind that was used.
 * `onFrame` fetches the system from the input layer, `detect` picks the winner, and
 * `usedThisFrame` judges a single device by its state in that frame. Nothing is remembered except
 * `inputDevice`, so a frame without any use leaves it unchanged.
 */
#include "dialogue/input_device_manager.h"

#include <optional>
#include <vector>

#include "dialogue/input_layer.h"
#include "engine/input/input_system.h"

namespace dialogue {
namespace {

bool anyButtonWentDown(const engine::InputDevice& device) {
    for (const engine::InputControl& c : device.controls())
        if (c.type() == engine::ControlType::Button && c.wasPressedThisFrame()) return true;
    return false;
}

std::optional<InputDeviceKind> usedThisFrame(const engine::InputDevice& device) {
    // Tested before the kind, so a virtual gamepad does not count as Joystick.
    if (device.isVirtual()) return std::nullopt;
    switch (device.kind()) {
        case engine::DeviceKind::Keyboard:
            if (anyButtonWentDown(device)) return InputDeviceKind::Keyboard;
            break;
        case engine::DeviceKind::Mouse: {
            auto& mouse = static_cast<const engine::Mouse&>(device);
            // Movement has no threshold: any nonzero delta or scroll counts as use.
            if (anyButtonWentDown(device) || mouse.delta() != engine::Vec2{} ||
                mouse.scroll() != engine::Vec2{})
                return InputDeviceKind::Mouse;
            break;
        }
        case engine::DeviceKind::Touchscreen:
            if (anyButtonWentDown(device)) return InputDeviceKind::Touch;
            break;
        case engine::DeviceKind::Gamepad:
        case engine::DeviceKind::Joystick:
            if (anyButtonWentDown(device)) return InputDeviceKind::Joystick;
            break;
        default:
            break;
    }
    return std::nullopt;
}

}  // namespace

const char* inputDeviceKindName(InputDeviceKind kind) {
    switch (kind) {
        case InputDeviceKind::Joystick:
            return "Joystick";
        case InputDeviceKind::Keyboard:
            return "Keyboard";
        case InputDeviceKind::Mouse:
            return "Mouse";
        case InputDeviceKind::Touch:
            return "Touch";
    }
    return "Keyboard";
}

void InputDeviceManager::onFrame() {
    if (engine::InputSystem* system = InputLayer::inputSystem()) detect(*system);
}

void InputDeviceManager::detect(const engine::InputSystem& system) {
    std::optional<InputDeviceKind> first;
    for (const engine::InputDevice* device : system.devices()) {
        auto used = usedThisFrame(*device);
        if (!used) continue;
        // Returns even when `first` is already set. With Keyboard current and both a mouse and
        // then a keyboard used, `first` becomes Mouse, but the keyboard match ends the scan with
        // nothing changed.
        if (*used == inputDevice) return;  // the current device is still in use
        if (!first) first = used;
    }
    if (first) inputDevice = *first;
}

}  // namespace dialogue
