// Injected device input for tests and autoplay.
#include "engine/input/input_test_feed.h"

namespace engine {

// Turns test calls into writes on devices of the input system. An accessor returns the device this
// feed added before, and adds one when none is held yet or the system no longer finds its id. The
// movement, touch and stick helpers go through these accessors, so a first call also creates its
// device.
Keyboard& InputTestFeed::keyboard() {
    if (!keyboard_ || !system_.findDevice(keyboard_->id())) keyboard_ = &system_.addKeyboard();
    return *keyboard_;
}
Mouse& InputTestFeed::mouse() {
    if (!mouse_ || !system_.findDevice(mouse_->id())) mouse_ = &system_.addMouse();
    return *mouse_;
}
Pen& InputTestFeed::pen() {
    if (!pen_ || !system_.findDevice(pen_->id())) pen_ = &system_.addPen();
    return *pen_;
}
Touchscreen& InputTestFeed::touchscreen() {
    if (!touchscreen_ || !system_.findDevice(touchscreen_->id())) touchscreen_ = &system_.addTouchscreen();
    return *touchscreen_;
}
Gamepad& InputTestFeed::gamepad(bool xinput) {
    // `xinput` counts just when a pad is added; a pad already held is returned whatever the
    // argument.
    if (!gamepad_ || !system_.findDevice(gamepad_->id())) gamepad_ = &system_.addGamepad(xinput);
    return *gamepad_;
}
Joystick& InputTestFeed::joystick() {
    if (!joystick_ || !system_.findDevice(joystick_->id())) joystick_ = &system_.addJoystick();
    return *joystick_;
}

void InputTestFeed::setLayout(std::initializer_list<std::pair<Key, char32_t>> characters) {
    for (const auto& [k, c] : characters) keyboard().setLayoutCharacter(k, c);
    // Rebinds once, after the whole list is stored.
    system_.rebindAll();
}

void InputTestFeed::moveMouse(Vec2 position) {
    Mouse& m = mouse();
    // The delta is taken from the old position: from (10, 10) to (15, 30) it is (5, 20).
    m.moveTo(position, position - m.position());
}

void InputTestFeed::movePen(Vec2 position) {
    Pen& p = pen();
    p.moveTo(position, position - p.position());
}

void InputTestFeed::touchBegin(int finger, Vec2 position) {
    touchscreen().touch(finger, TouchPhase::Began, position, system_.time());
}
void InputTestFeed::touchMove(int finger, Vec2 position) {
    touchscreen().touch(finger, TouchPhase::Moved, position, system_.time());
}
void InputTestFeed::touchEnd(int finger, Vec2 position) {
    touchscreen().touch(finger, TouchPhase::Ended, position, system_.time());
}

void InputTestFeed::stick(GamepadAxis xAxis, Vec2 value) {
    Gamepad& g = gamepad();
    g.setAxis(xAxis, value.x);
    // Relies on the Y axis directly following its X axis in GamepadAxis.
    g.setAxis(static_cast<GamepadAxis>(static_cast<int>(xAxis) + 1), value.y);
}

}  // namespace engine
