// InputTestFeed: injects device input into an InputSystem by name (tests and headless
// autoplay), making the devices it needs on first use.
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
    /// Gives physical keys other characters, as a different keyboard layout would.
    void setLayout(std::initializer_list<std::pair<Key, char32_t>> characters);

    void moveMouse(Vec2 position);
    void mouseButton(MouseButton button, bool down) { mouse().setButton(button, down); }
    void scroll(Vec2 amount) { mouse().addScroll(amount); }

    void movePen(Vec2 position);
    void penTip(bool down) { pen().setTip(down); }

    /// Touches at screen positions; the time is the input system's frame time.
    void touchBegin(int finger, Vec2 position);
    void touchMove(int finger, Vec2 position);
    void touchEnd(int finger, Vec2 position);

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
