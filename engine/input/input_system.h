// InputSystem: the process's devices, fed by SDL events or by code, and the per-frame update
// that evaluates every enabled action and delivers its notifications.
#pragma once

#include <SDL_events.h>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/input/action_notification.h"
#include "engine/input/devices.h"
#include "engine/input/legacy_input.h"

namespace engine {

class InputAction;

/// Frame protocol (one InputSystem per process, owned by the frame loop):
///   beginFrame(unscaledTime);  for each platform event: handleSdlEvent(e);  update();
/// Device writes go to the open input frame; a write or update() after the last update opens
/// the next frame itself, so feeding before beginFrame works too. update() evaluates every
/// enabled action whose controls changed and delivers started / performed / canceled
/// notifications right there, so what listeners write is seen by the rest of the frame.
class InputSystem {
public:
    InputSystem();
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // ---- frame ----
    /// Opens the next input frame at `unscaledTime` seconds: per-frame values (mouse delta,
    /// scroll, taps) return to rest. If writes already opened it, only the time is set.
    void beginFrame(double unscaledTime);
    /// Evaluates actions and delivers notifications. Listeners may enable, disable, make and
    /// destroy actions and sets, and add or remove devices; they may not call update().
    void update();
    /// The current input frame (counts from 1; 0 before the first).
    uint32_t frame() const { return frame_; }
    double time() const { return time_; }
    /// Unscaled seconds between the last two updates.
    float deltaTime() const { return deltaTime_; }
    bool updating() const { return updating_; }
    uint64_t updateSerial() const { return updateSerial_; }

    // ---- platform ----
    /// Feeds one SDL event (keys, mouse, touch, game controllers, joysticks, device changes,
    /// window focus and size). Events of kinds it does not use are ignored.
    void handleSdlEvent(const SDL_Event& event);
    /// Adds a keyboard and a mouse if missing and opens the controllers and joysticks SDL has.
    void addSdlDevices();
    /// Reads the current keyboard layout's characters from SDL (needs SDL's video part).
    void refreshKeyboardLayoutFromSdl();
    /// The window size in pixels; pointer positions are pixels with the origin bottom-left.
    void setScreenSize(int width, int height);
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }

    // ---- devices ----
    Keyboard& addKeyboard();
    Mouse& addMouse();
    Pen& addPen();
    Touchscreen& addTouchscreen();
    /// `xinput` makes an XInput pad (still a gamepad). `sdlInstance` links SDL's events to it.
    Gamepad& addGamepad(bool xinput = false, int sdlInstance = -1);
    Joystick& addJoystick(int sdlInstance = -1);
    /// Removes a device; actions it drove cancel at the next update.
    void removeDevice(DeviceId id);
    InputDevice* findDevice(DeviceId id) const;
    InputDevice* findSdlDevice(int sdlInstance) const;
    /// Every device, in the order added.
    std::vector<InputDevice*> devices() const;
    /// Re-resolves every action's bindings (after a keyboard layout change, for instance).
    void rebindAll();

    /// The current device of each kind: the last one used, else the last one added, or null.
    Keyboard* keyboard() const { return static_cast<Keyboard*>(current_[index(DeviceKind::Keyboard)]); }
    Mouse* mouse() const { return static_cast<Mouse*>(current_[index(DeviceKind::Mouse)]); }
    Pen* pen() const { return static_cast<Pen*>(current_[index(DeviceKind::Pen)]); }
    Touchscreen* touchscreen() const { return static_cast<Touchscreen*>(current_[index(DeviceKind::Touchscreen)]); }
    Gamepad* gamepad() const { return static_cast<Gamepad*>(current_[index(DeviceKind::Gamepad)]); }
    Joystick* joystick() const { return static_cast<Joystick*>(current_[index(DeviceKind::Joystick)]); }
    /// The last used pointer device (mouse, pen or touchscreen), or null when none was used.
    Pointer* pointer() const { return pointer_; }

    /// Writes a 2D value into a control of a virtual device of the path's layout (made on
    /// first use), e.g. "<Gamepad>/leftStick" for an on-screen stick. Taken as given (no dead
    /// zone). False, with a warning, when the path names no writable 2D control.
    bool setVirtualControl(std::string_view path, Vec2 value);

    /// The older key, button and axis queries over the same devices.
    LegacyInput& legacy() { return legacy_; }
    const LegacyInput& legacy() const { return legacy_; }

private:
    friend class InputAction;
    friend class InputDevice;
    friend class ActionSet;

    static constexpr int kKinds = 7;
    static constexpr int index(DeviceKind k) { return static_cast<int>(k); }

    template <typename D>
    D& adopt(std::unique_ptr<D> device, int sdlInstance = -1);
    void openFrame();
    /// Called by devices on every changed write.
    void noteWrite(InputDevice& device);
    size_t registerAction(InputAction* action);
    void unregisterAction(size_t slot, InputAction* action);
    void pickCurrent(DeviceKind kind);
    InputDevice* virtualDevice(std::string_view layout);
    void openSdlController(int deviceIndex);
    /// Writes the mouse motion and stick axes that SDL events left pending.
    void flushPending();
    void openSdlJoystick(int deviceIndex);

    std::vector<std::unique_ptr<InputDevice>> devices_;
    std::vector<std::unique_ptr<InputDevice>> retired_;
    InputDevice* current_[kKinds] = {};
    Pointer* pointer_ = nullptr;
    std::vector<InputAction*> actions_;
    bool actionsRemoved_ = false;
    std::vector<CallbackContext> pending_;
    std::vector<std::pair<int, void*>> sdlHandles_;
    // SDL motion is coalesced until an event that depends on it, or the update.
    bool motionPending_ = false;
    Vec2 motionPosition_, motionDelta_;
    std::vector<Gamepad*> padsPending_;  // SDL instance id -> controller or joystick
    DeviceId nextDeviceId_ = 1;
    uint32_t frame_ = 0;
    bool frameOpen_ = false;
    bool resetting_ = false;
    bool updating_ = false;
    uint64_t updateSerial_ = 0;
    double time_ = 0;
    double lastUpdateTime_ = 0;
    bool updatedOnce_ = false;
    float deltaTime_ = 0;
    int screenWidth_ = 1280;
    int screenHeight_ = 720;
    LegacyInput legacy_;
};

}  // namespace engine
