// The scene's input-device component: which kind of device the player is using now.
#pragma once

#include "engine/core/component.h"

namespace engine {
class InputSystem;
}

namespace dialogue {

/// Mouse and keyboard are told apart; gamepads and joysticks are both Joystick.
enum class InputDeviceKind { Joystick, Keyboard, Mouse, Touch };

/// "Joystick", "Keyboard", "Mouse", "Touch".
const char* inputDeviceKindName(InputDeviceKind kind);

/// Follows the device the player used last. Each frame it looks at the input layer's input
/// system: a key going down means the keyboard; a mouse button going down, a mouse move or a
/// scroll means the mouse; a touch beginning means touch; a gamepad or joystick button (or
/// stick direction) going down means the joystick. Software devices (an on-screen stick) and
/// pens are not counted. When several kinds are used in one frame the current one stays if it
/// is among them, else the first of them in the order the devices were added wins. A scene may
/// have none of these components; readers then leave their device-dependent choices alone.
class InputDeviceManager : public engine::Component {
public:
    /// The device at the start (scene data), then the current one.
    InputDeviceKind inputDevice = InputDeviceKind::Keyboard;

    /// The device the player is using now.
    InputDeviceKind currentDevice() const { return inputDevice; }
    /// Sets the current device (a menu option, a test).
    void setCurrentDevice(InputDeviceKind kind) { inputDevice = kind; }

    void onFrame() override;

    /// Looks at one input frame of `system` and follows the device used in it.
    void detect(const engine::InputSystem& system);
};

}  // namespace dialogue
