// The concrete devices: keyboard, pointers (mouse, pen, touchscreen), gamepad, joystick and
// the XR-controller layout, each with the typed writes its feeders use.
#pragma once

#include <array>
#include <cstdint>

#include "engine/input/device.h"
#include "engine/input/key.h"

namespace engine {

class Keyboard : public InputDevice {
public:
    Keyboard();
    InputControl& key(Key k) { return controls_[static_cast<int>(k) - 1]; }
    const InputControl& key(Key k) const { return controls_[static_cast<int>(k) - 1]; }
    /// Presses or releases a physical key.
    void setKey(Key k, bool down) { setValue(static_cast<int>(k) - 1, down ? 1.0f : 0.0f); }
    /// True while any key is held.
    bool anyKeyHeld() const;
    /// The character the current layout gives a key (as "#(H)" paths name it).
    void setLayoutCharacter(Key k, char32_t c) { setCharacter(static_cast<int>(k) - 1, c); }
    char32_t layoutCharacter(Key k) const { return key(k).layoutCharacter(); }
    /// Back to the US layout.
    void resetLayout();
};

enum class MouseButton : uint8_t { Left, Right, Middle, Forward, Back };

/// Mouse, pen and touchscreen: a position, a per-frame delta and a press.
class Pointer : public InputDevice {
public:
    Vec2 position() const { return controls_[position_].readVec2(); }
    Vec2 delta() const { return controls_[delta_].readVec2(); }
    const InputControl& press() const { return controls_[press_]; }

protected:
    using InputDevice::InputDevice;
    int position_ = 0, delta_ = 0, press_ = 0;
};

class Mouse : public Pointer {
public:
    Mouse();
    /// Moves to a screen position (pixels, origin bottom-left) and adds the motion to the delta.
    void moveTo(Vec2 position, Vec2 motion);
    void setButton(MouseButton button, bool down);
    void addScroll(Vec2 amount);
    const InputControl& button(MouseButton b) const { return controls_[buttons_[static_cast<int>(b)]]; }
    Vec2 scroll() const { return controls_[scroll_].readVec2(); }
    void beginFrame(double time) override;

private:
    int scroll_ = 0;
    std::array<int, 5> buttons_{};
};

class Pen : public Pointer {
public:
    Pen();
    void moveTo(Vec2 position, Vec2 motion);
    void setTip(bool down);
    void setPressure(float pressure);
    void setInRange(bool inRange);
    void beginFrame(double time) override;

private:
    int tip_ = 0, pressure_ = 0, inRange_ = 0;
};

enum class TouchPhase : uint8_t { None = 0, Began = 1, Moved = 2, Ended = 3, Canceled = 4, Stationary = 5 };

class Touchscreen : public Pointer {
public:
    static constexpr int kTouchCount = 10;
    /// A touch ended within this many seconds and pixels of its start is a tap.
    static constexpr double kTapTime = 0.2;
    static constexpr float kTapRadius = 5.0f;

    Touchscreen();
    /// A finger began, moved, ended or was canceled at a screen position at `time` (seconds).
    void touch(int64_t finger, TouchPhase phase, Vec2 position, double time);
    /// Whether the primary touch is down, and where it is.
    bool primaryPressed() const { return controls_[primary_.press].isPressed(); }
    Vec2 primaryPosition() const { return controls_[primary_.position].readVec2(); }
    int activeTouchCount() const;
    void beginFrame(double time) override;
    void releaseAll() override;

private:
    struct TouchControls {
        int root = 0, touchId = 0, position = 0, delta = 0, startPosition = 0, phase = 0, press = 0,
            tap = 0, tapCount = 0;
    };
    struct Slot {
        bool active = false;
        int64_t finger = 0;
        double startTime = 0;
    };
    TouchControls addTouch(std::string name);
    void write(int slot, int TouchControls::*field, const ControlValue& value);
    float read(int slot, int TouchControls::*field) const;

    TouchControls primary_;
    std::array<TouchControls, kTouchCount> touches_{};
    std::array<Slot, kTouchCount> slots_{};
    int primarySlot_ = -1;
    int nextTouchId_ = 1;
};

enum class GamepadButton : uint8_t {
    South, East, West, North, LeftShoulder, RightShoulder, LeftStickPress, RightStickPress,
    Start, Select, DpadUp, DpadDown, DpadLeft, DpadRight, Count
};
enum class GamepadAxis : uint8_t { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };

/// A radial dead zone: lengths up to `min` read 0, from `max` on 1, scaled between.
Vec2 applyStickDeadZone(Vec2 raw, float min, float max);

class Gamepad : public InputDevice {
public:
    static constexpr float kDeadZoneMin = 0.125f;
    static constexpr float kDeadZoneMax = 0.925f;

    /// `xinput` makes an XInput pad: layout "XInputController", which builds on "Gamepad".
    explicit Gamepad(bool xinput = false);
    /// Sticks in -1..1 with y up, triggers in 0..1; sticks pass the device's dead zone.
    void setAxis(GamepadAxis axis, float value);
    void setButton(GamepadButton button, bool down);
    /// Records a stick axis without applying it (SDL sends x and y apart); applyAxes() writes
    /// the sticks. Returns true when the pad had nothing pending before.
    bool setAxisLater(GamepadAxis axis, float value);
    void applyAxes();
    Vec2 leftStick() const { return controls_[leftStick_].readVec2(); }
    Vec2 rightStick() const { return controls_[rightStick_].readVec2(); }
    const InputControl& button(GamepadButton b) const { return controls_[buttons_[static_cast<int>(b)]]; }

private:
    int leftStick_ = 0, rightStick_ = 0, leftTrigger_ = 0, rightTrigger_ = 0;
    std::array<int, static_cast<int>(GamepadButton::Count)> buttons_{};
    Vec2 rawLeft_, rawRight_;
    bool axesPending_ = false;
};

class Joystick : public InputDevice {
public:
    static constexpr int kButtonCount = 12;
    Joystick();
    /// Axis 0 is the stick's x, axis 1 its y (up positive); others are ignored.
    void setAxis(int axis, float value);
    /// Button 0 is the trigger; button i is "button{i+1}".
    void setButton(int index, bool down);
    void setHat(bool up, bool down, bool left, bool right);
    Vec2 stick() const { return controls_[stick_].readVec2(); }

private:
    int stick_ = 0, hat_ = 0;
    std::array<int, kButtonCount> buttons_{};
    Vec2 raw_;
};

/// The XR-controller layout: known to binding paths; no device of it is ever made by the
/// platform layer, so its bindings stay silent.
class XRController : public InputDevice {
public:
    XRController();
};

}  // namespace engine
