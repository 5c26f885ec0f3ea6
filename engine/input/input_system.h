// InputSystem: the process's devices, fed by SDL events or by code, and the per-frame update
// that evaluates every enabled action and delivers its notifications.
#pragma once

#include <SDL_events.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/input/action_notification.h"
#include "engine/input/devices.h"
#include "engine/input/legacy_input.h"

namespace engine {

class InputAction;

/// One change of a stored control, as the frame's writes made it.
struct ControlChange {
    InputDevice* device = nullptr;  // null once the device has been removed
    int control = 0;
    ControlValue before, after;
    /// Changes made by one device operation (a touch's press, phase and tap) share a moment.
    uint32_t moment = 0;
    bool button = false;  // the control is a stored button (a key, a mouse button, a touch press)
};

/// Frame protocol (one InputSystem per process, owned by the frame loop):
///   beginFrame(unscaledTime);  for each platform event: handleSdlEvent(e);  update();
/// Device writes go to the open input frame, which keeps every change in the order it came; a
/// write or update() after the last update opens the next frame itself, so feeding before
/// beginFrame works too. update() lets the actions see the frame's changes one moment at a
/// time, in that order, and delivers their started / performed / canceled notifications right
/// there, so what listeners write is seen by the rest of the frame: a press and release between
/// two updates is both a press and a release, and a switch from one binding to another performs
/// again. Each action is evaluated after every moment that changed a button it reads, and once
/// more at the end of the frame if anything else it reads changed, so motion and stick axes
/// coalesce between button changes but never across one. While listeners run, the devices read
/// as they were at that moment; before and after the update they read as the frame left them.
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
    /// The changes the last update() delivered, in the order they came; kept until the next
    /// update, so the pointer passes after it can follow a press and release inside one frame.
    std::span<const ControlChange> deliveredChanges() const { return delivered_; }
    /// Values of some stored controls of `device` through the last update: the first row as the
    /// frame found them, then one row after each moment that changed a button among them, the
    /// last row being how the update left them (at least two rows).
    std::vector<std::vector<ControlValue>> controlMoments(const InputDevice& device,
                                                          std::span<const int> controls) const;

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
    /// Called by devices on every changed write, before the value changes: opens the frame,
    /// follows the current device and puts the change in the frame's order.
    void recordChange(InputDevice& device, int control, const ControlValue& after);
    void noteWrite(InputDevice& device);
    /// Writes between these (nested) form one moment.
    void beginMoment();
    void endMoment() { --momentDepth_; }
    size_t registerAction(InputAction* action);
    void unregisterAction(size_t slot, InputAction* action);
    /// An enabled action sees the frame's changes from this point on; enabled by a listener,
    /// from the next frame.
    void arm(InputAction& action);
    /// An action's controls changed: the index of readers is rebuilt before its next use.
    void readersChanged() { readersStale_ = true; }
    void rebuildReaders();
    /// Replays the frame's changes to the actions (the body of update()).
    void replayFrame();
    /// The action joins the frame being replayed at or before change `point`.
    bool joined(const InputAction& action, size_t point) const;
    void markReaders(const ControlChange& change);
    /// Evaluates the listed actions (in registration order) and delivers their notifications.
    void evaluateActions(std::vector<size_t>& slots, size_t point);
    void pickCurrent(DeviceKind kind);
    InputDevice* virtualDevice(std::string_view layout);
    void openSdlController(int deviceIndex);
    /// A stick axis waits for its other half (see flushPending); a trigger applies at once.
    void handleControllerAxis(const SDL_ControllerAxisEvent& e);
    /// Writes the mouse motion and stick axes that SDL events left pending.
    void flushPending();
    void openSdlJoystick(int deviceIndex);

    std::vector<std::unique_ptr<InputDevice>> devices_;
    std::vector<std::unique_ptr<InputDevice>> retired_;
    InputDevice* current_[kKinds] = {};
    Pointer* pointer_ = nullptr;
    std::vector<InputAction*> actions_;
    bool actionsRemoved_ = false;
    bool readersStale_ = true;
    std::vector<CallbackContext> pending_;
    // The open frame's changes in order, and those the last update delivered.
    std::vector<ControlChange> changes_, delivered_;
    uint32_t moment_ = 0;
    int momentDepth_ = 0;
    // Replay bookkeeping: action slots to evaluate at the end of the frame, after the current
    // moment, and where actions waiting for a check join the frame.
    std::vector<size_t> dirtySlots_, buttonDirtySlots_, waitingSlots_, pointSlots_;
    std::vector<std::pair<int, void*>> sdlHandles_;
    mutable InputDevice* lastSdlDevice_ = nullptr;  // SDL events come in runs from one device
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
