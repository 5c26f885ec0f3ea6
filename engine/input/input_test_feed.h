// InputTestFeed: injects device input into an InputSystem by name (tests and headless
// autoplay), making the devices it needs on first use.
//
// Every write goes to the open input frame at once, in the order made: several writes before
// one update (press Z, release Z, press X) reach the actions and the pointer passes as that
// sequence, just as platform events arriving between two frames do.
#pragma once

#include <initializer_list>
#include <utility>

#include "engine/input/input_system.h"

namespace engine {

class InputTestFeed {
public:
    explicit InputTestFeed(InputSystem& system) : system_(system) {}

    Keyboard& keyboard();
    Mouse& mouse();
    Pen& pen();
    Touchscreen& touchscreen();
    /// The gamepad made by this feed (an XInput pad if `xinput` on first use).
    Gamepad& gamepad(bool xinput = false);
    Joystick& joystick();

    void press(Key key) { keyboard().setKey(key, true); }
    void release(Key key) { keyboard().setKey(key, false); }
    /// A press and its release, both in the current input frame.
    void tap(Key key) {
        press(key);
        release(key);
    }
    /// Gives physical keys other characters, as a different keyboard layout would.
    void setLayout(std::initializer_list<std::pair<Key, char32_t>> characters);

    void moveMouse(Vec2 position);
    void mouseButton(MouseButton button, bool down) { mouse().setButton(button, down); }
    /// Moves the mouse to `position`, then presses and releases the button, all in the current
    /// input frame.
    void click(Vec2 position, MouseButton button = MouseButton::Left) {
        moveMouse(position);
        mouseButton(button, true);
        mouseButton(button, false);
    }
    void scroll(Vec2 amount) { mouse().addScroll(amount); }

    void movePen(Vec2 position);
    void penTip(bool down) { pen().setTip(down); }

    /// Touches at screen positions; the time is the input system's frame time.
    void touchBegin(int finger, Vec2 position);
    void touchMove(int finger, Vec2 position);
    void touchEnd(int finger, Vec2 position);
    /// A finger down and up again at `position` in the current input frame: a tap.
    void touchTap(int finger, Vec2 position) {
        touchBegin(finger, position);
        touchEnd(finger, position);
    }

    void stick(GamepadAxis xAxis, Vec2 value);
    void leftStick(Vec2 value) { stick(GamepadAxis::LeftX, value); }
    void rightStick(Vec2 value) { stick(GamepadAxis::RightX, value); }
    void trigger(GamepadAxis axis, float value) { gamepad().setAxis(axis, value); }
    void padButton(GamepadButton button, bool down) { gamepad().setButton(button, down); }

    /// Opens the next input frame at `time` and runs the update.
    void frame(double time) {
        system_.beginFrame(time);
        system_.update();
    }

private:
    InputSystem& system_;
    Keyboard* keyboard_ = nullptr;
    Mouse* mouse_ = nullptr;
    Pen* pen_ = nullptr;
    Touchscreen* touchscreen_ = nullptr;
    Gamepad* gamepad_ = nullptr;
    Joystick* joystick_ = nullptr;
};

}  // namespace engine
