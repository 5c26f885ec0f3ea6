// Layouts of the concrete devices and their typed writes.
#include "engine/input/devices.h"

#include <algorithm>
#include <string>

namespace engine {

// ---- Keyboard ----

Keyboard::Keyboard() : InputDevice(DeviceKind::Keyboard, {"Keyboard"}) {
    // Keys must come first and in enum order, because the code below finds key k at control index
    // k - 1.
    for (Key k : allKeys()) {
        int i = addControl(keyControlName(k), ControlType::Button);
        setCharacter(i, defaultLayoutCharacter(k));
    }
    // The higher of the two keys wins, so with both shifts held, letting go of one leaves "shift"
    // at 1 and produces no release.
    auto either = [&](const char* name, Key a, Key b) {
        addControl(name, ControlType::Button, -1, Derivation::MaxOf,
                   {static_cast<int>(a) - 1, static_cast<int>(b) - 1});
    };
    either("shift", Key::LeftShift, Key::RightShift);
    either("ctrl", Key::LeftCtrl, Key::RightCtrl);
    either("alt", Key::LeftAlt, Key::RightAlt);
    addUsage(static_cast<int>(Key::Enter) - 1, "Submit");
    addUsage(static_cast<int>(Key::Escape) - 1, "Cancel");
    finishControls();
}

bool Keyboard::anyKeyHeld() const {
    // Scans only the key controls at the front of the list; the combined shift, ctrl and alt after
    // them could add nothing new.
    for (int i = 0; i < kKeyCount; ++i)
        if (controls_[i].isPressed()) return true;
    return false;
}

void Keyboard::resetLayout() {
    for (Key k : allKeys()) setLayoutCharacter(k, defaultLayoutCharacter(k));
}

// ---- Mouse ----

Mouse::Mouse() : Pointer(DeviceKind::Mouse, {"Mouse", "Pointer"}) {
    position_ = addVector2("position");
    delta_ = addVector2("delta");
    scroll_ = addVector2("scroll");
    // The names must follow the order of MouseButton, since setButton uses the enum value as an
    // index into buttons_.
    const char* names[] = {"leftButton", "rightButton", "middleButton", "forwardButton", "backButton"};
    for (int i = 0; i < 5; ++i) buttons_[i] = addControl(names[i], ControlType::Button);
    // A copy of the left button, so one write to leftButton also updates the press state of
    // "press". It needs buttons_[0] to be filled in already.
    press_ = addControl("press", ControlType::Button, -1, Derivation::Copy, {buttons_[0]});
    finishControls();
}

void Mouse::moveTo(Vec2 position, Vec2 motion) {
    // Groups the writes so that actions don't see the new position with the old delta.
    WriteGroup moment(*this);
    setValue(position_, position);
    // Motion adds up over the frame: moves of (3, 0) and (2, 1) leave a delta of (5, 1).
    if (motion.x != 0 || motion.y != 0) setValue(delta_, delta() + motion);
}

void Mouse::setButton(MouseButton button, bool down) {
    setValue(buttons_[static_cast<int>(button)], down ? 1.0f : 0.0f);
}

// Adds to what this frame has already scrolled, so several wheel events in one frame are not lost.
void Mouse::addScroll(Vec2 amount) { setValue(scroll_, scroll() + amount); }

// Clears only the per-frame sums. Position and buttons describe a lasting state and carry over.
void Mouse::beginFrame(double) {
    setValue(delta_, Vec2{});
    setValue(scroll_, Vec2{});
}

// ---- Pen ----

Pen::Pen() : Pointer(DeviceKind::Pen, {"Pen", "Pointer"}) {
    position_ = addVector2("position");
    delta_ = addVector2("delta");
    tip_ = addControl("tip", ControlType::Button);
    // The indices of eraser and barrel are not kept, so these controls are reached by name or by
    // walking the list.
    addControl("eraser", ControlType::Button);
    addControl("barrel", ControlType::Button);
    pressure_ = addControl("pressure", ControlType::Axis);
    inRange_ = addControl("inRange", ControlType::Button);
    // The tip plays the part the left button plays on a mouse, which lets a binding to a pointer's
    // "press" work for both.
    press_ = addControl("press", ControlType::Button, -1, Derivation::Copy, {tip_});
    finishControls();
}

void Pen::moveTo(Vec2 position, Vec2 motion) {
    WriteGroup moment(*this);
    setValue(position_, position);
    // As with the mouse, several motions within a frame add up until beginFrame clears them.
    if (motion.x != 0 || motion.y != 0) setValue(delta_, delta() + motion);
}

void Pen::setTip(bool down) { setValue(tip_, down ? 1.0f : 0.0f); }
void Pen::setPressure(float pressure) { setValue(pressure_, pressure); }
void Pen::setInRange(bool inRange) { setValue(inRange_, inRange ? 1.0f : 0.0f); }
void Pen::beginFrame(double) { setValue(delta_, Vec2{}); }

// ---- Touchscreen ----

Touchscreen::TouchControls Touchscreen::addTouch(std::string name) {
    // Every touch gets the same set of controls, and their indices are kept in a struct so that
    // write can name a field once and apply it to two touches.
    TouchControls t;
    t.root = addControl(std::move(name), ControlType::Touch);
    t.touchId = addControl("touchId", ControlType::Integer, t.root);
    t.position = addVector2("position", t.root);
    t.delta = addVector2("delta", t.root);
    t.startPosition = addVector2("startPosition", t.root);
    t.phase = addControl("phase", ControlType::Integer, t.root);
    t.press = addControl("press", ControlType::Button, t.root);
    t.tap = addControl("tap", ControlType::Button, t.root);
    t.tapCount = addControl("tapCount", ControlType::Integer, t.root);
    return t;
}

Touchscreen::Touchscreen() : Pointer(DeviceKind::Touchscreen, {"Touchscreen", "Pointer"}) {
    // The primary touch is a stored set of its own, not derived from a slot, because the slot it
    // mirrors changes from one gesture to the next.
    primary_ = addTouch("primaryTouch");
    for (int i = 0; i < kTouchCount; ++i) touches_[i] = addTouch("touch" + std::to_string(i));
    // The device's own position, delta and press copy the primary touch. The x below therefore
    // reads through two steps: position, then primaryTouch/position.
    position_ = addControl("position", ControlType::Vector2, -1, Derivation::Copy, {primary_.position});
    addControl("x", ControlType::Axis, position_, Derivation::Component, {position_}, 0);
    addControl("y", ControlType::Axis, position_, Derivation::Component, {position_}, 1);
    delta_ = addControl("delta", ControlType::Vector2, -1, Derivation::Copy, {primary_.delta});
    press_ = addControl("press", ControlType::Button, -1, Derivation::Copy, {primary_.press});
    finishControls();
}

// Writes the field to the slot and, while that slot is the primary one, the same field to
// primaryTouch. Going round this function would let the two drift apart.
void Touchscreen::write(int slot, int TouchControls::*field, const ControlValue& value) {
    setValue(touches_[slot].*field, value);
    if (slot == primarySlot_) setValue(primary_.*field, value);
}

float Touchscreen::read(int slot, int TouchControls::*field) const {
    return controls_[touches_[slot].*field].readFloat();
}

int Touchscreen::activeTouchCount() const {
    return static_cast<int>(std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.active; }));
}

void Touchscreen::touch(int64_t finger, TouchPhase phase, Vec2 position, double time) {
    WriteGroup moment(*this);
    int slot = -1;
    // Only active slots are compared, since a freed slot still holds the id of its last finger.
    for (int i = 0; i < kTouchCount; ++i)
        if (slots_[i].active && slots_[i].finger == finger) slot = i;
    // Motion from an unknown finger starts a touch as if it had begun. A second Began for a finger
    // already down restarts it in the same slot.
    if (phase == TouchPhase::Began || (slot < 0 && phase == TouchPhase::Moved)) {
        if (slot < 0)
            for (int i = 0; i < kTouchCount && slot < 0; ++i)
                if (!slots_[i].active) slot = i;
        if (slot < 0) return;  // more fingers than touch slots: the extra one is not tracked
        slots_[slot] = Slot{true, finger, time};
        bool anyOther = false;
        for (int i = 0; i < kTouchCount; ++i) anyOther |= (i != slot && slots_[i].active);
        // A finger becomes primary only when no other is down. If A and B are down and A lifts,
        // neither B nor a new finger C takes over; the next primary is the first finger to land
        // after all have lifted.
        if (primarySlot_ < 0 && !anyOther) primarySlot_ = slot;
        // A new primary touch starts from a clean tap state.
        if (slot == primarySlot_) setValue(primary_.tap, 0.0f);
        // Ids count up per touch, not per slot, so a reused slot can be told apart from its
        // previous touch.
        write(slot, &TouchControls::touchId, ControlValue::of(static_cast<float>(nextTouchId_++)));
        write(slot, &TouchControls::position, ControlValue::of(position));
        write(slot, &TouchControls::startPosition, ControlValue::of(position));
        // The jump from the slot's previous touch to this position is not motion, so delta starts
        // at zero.
        write(slot, &TouchControls::delta, ControlValue::of(Vec2{}));
        write(slot, &TouchControls::tap, ControlValue::of(0.0f));
        write(slot, &TouchControls::phase, ControlValue::of(static_cast<float>(TouchPhase::Began)));
        write(slot, &TouchControls::press, ControlValue::of(1.0f));
        return;
    }
    if (slot < 0) return;  // motion or end of a finger we never saw begin
    // The old position must be read before it is overwritten. Delta adds up over the frame: from
    // (10, 10) with delta (2, 0), a move to (13, 10) gives (5, 0).
    Vec2 old = controls_[touches_[slot].position].readVec2();
    Vec2 delta = controls_[touches_[slot].delta].readVec2() + (position - old);
    write(slot, &TouchControls::position, ControlValue::of(position));
    write(slot, &TouchControls::delta, ControlValue::of(delta));
    if (phase == TouchPhase::Moved || phase == TouchPhase::Stationary) {
        write(slot, &TouchControls::phase, ControlValue::of(static_cast<float>(phase)));
        return;
    }
    // Ended or canceled.
    Vec2 start = controls_[touches_[slot].startPosition].readVec2();
    // A tap needs a real end, not a cancel, within the time and distance limits. Distance is the
    // straight line from start to end, so a finger that strays and comes back can still tap.
    bool tap = phase == TouchPhase::Ended && time - slots_[slot].startTime <= kTapTime &&
               distance(start, position) <= kTapRadius;
    write(slot, &TouchControls::phase, ControlValue::of(static_cast<float>(phase)));
    write(slot, &TouchControls::press, ControlValue::of(0.0f));
    if (tap) {
        write(slot, &TouchControls::tapCount, ControlValue::of(read(slot, &TouchControls::tapCount) + 1));
        write(slot, &TouchControls::tap, ControlValue::of(1.0f));
    }
    // Both are released only after the final writes, because write mirrors to primaryTouch only
    // while primarySlot_ still names this slot.
    slots_[slot].active = false;
    if (slot == primarySlot_) primarySlot_ = -1;
}

void Touchscreen::beginFrame(double) {
    // Moves a touch's one-frame states on: Began and Moved become Stationary, Ended and Canceled
    // become None, and tap drops to 0. Stationary and None stay as they are.
    auto settle = [&](const TouchControls& t) {
        setValue(t.delta, Vec2{});
        setValue(t.tap, 0.0f);
        auto phase = static_cast<TouchPhase>(static_cast<int>(controls_[t.phase].readFloat()));
        if (phase == TouchPhase::Began || phase == TouchPhase::Moved)
            setValue(t.phase, static_cast<float>(TouchPhase::Stationary));
        else if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled)
            setValue(t.phase, static_cast<float>(TouchPhase::None));
    };
    // The primary touch is settled separately because its slot may already be released, in which
    // case write would no longer reach it.
    settle(primary_);
    for (const auto& t : touches_) settle(t);
}

// Cancels each finger through touch rather than just clearing its press, so slots and the primary
// touch are freed as well. A cancel never counts as a tap, so the time of 0 has no effect, and
// passing the current position adds no delta.
void Touchscreen::releaseAll() {
    WriteGroup moment(*this);
    for (int i = 0; i < kTouchCount; ++i)
        if (slots_[i].active)
            touch(slots_[i].finger, TouchPhase::Canceled, controls_[touches_[i].position].readVec2(), 0);
}

// ---- Gamepad ----

Vec2 applyStickDeadZone(Vec2 raw, float min, float max) {
    float m = raw.magnitude();
    // With a min of 0 or more, this also catches a stick at exact rest, which would otherwise
    // divide by zero below.
    if (m <= min) return {};
    // Stretches the range from min to max over 0 to 1, so output grows from 0 at the edge of the
    // dead zone without a jump. With min 0.2 and max 0.9, (0.55, 0) gives 0.35 / 0.7 = 0.5. A
    // corner at (1, 1) is capped to length 1. Max must be greater than min.
    float scaled = (std::min(m, max) - min) / (max - min);
    return raw * (scaled / m);
}

Gamepad::Gamepad(bool xinput)
    : InputDevice(DeviceKind::Gamepad,
                  xinput ? std::vector<std::string>{"XInputController", "Gamepad"}
                         : std::vector<std::string>{"Gamepad"}) {
    leftStick_ = addStick("leftStick");
    rightStick_ = addStick("rightStick");
    // Triggers are buttons with an analogue value, so they can be read as an amount and also have
    // press and release edges.
    leftTrigger_ = addControl("leftTrigger", ControlType::Button);
    rightTrigger_ = addControl("rightTrigger", ControlType::Button);
    // The order must match the first ten values of GamepadButton, which index buttons_. The d-pad
    // directions are filled in further down.
    const char* names[] = {"buttonSouth",    "buttonEast",      "buttonWest",    "buttonNorth",
                           "leftShoulder",   "rightShoulder",   "leftStickPress", "rightStickPress",
                           "start",          "select"};
    for (int i = 0; i < 10; ++i) buttons_[i] = addControl(names[i], ControlType::Button);
    addUsage(buttons_[static_cast<int>(GamepadButton::South)], "Submit");
    addUsage(buttons_[static_cast<int>(GamepadButton::East)], "Cancel");
    int dpad = addDpad("dpad");
    // Relies on addDpad placing up, down, left and right directly after the vector. With them in
    // the table, setButton handles directions like other buttons.
    buttons_[static_cast<int>(GamepadButton::DpadUp)] = dpad + 1;
    buttons_[static_cast<int>(GamepadButton::DpadDown)] = dpad + 2;
    buttons_[static_cast<int>(GamepadButton::DpadLeft)] = dpad + 3;
    buttons_[static_cast<int>(GamepadButton::DpadRight)] = dpad + 4;
    finishControls();
}

void Gamepad::setAxis(GamepadAxis axis, float value) {
    // Raw stick values are kept apart from the controls because the dead zone works on both axes
    // together, while each call brings only one. The stored stick value is already rescaled and
    // could not serve as input again.
    value = clamp(value, -1.0f, 1.0f);
    switch (axis) {
        case GamepadAxis::LeftX: rawLeft_.x = value; break;
        case GamepadAxis::LeftY: rawLeft_.y = value; break;
        case GamepadAxis::RightX: rawRight_.x = value; break;
        case GamepadAxis::RightY: rawRight_.y = value; break;
        // Triggers skip the stick dead zone, and a negative reading becomes 0.
        case GamepadAxis::LeftTrigger: setValue(leftTrigger_, std::max(0.0f, value)); return;
        case GamepadAxis::RightTrigger: setValue(rightTrigger_, std::max(0.0f, value)); return;
    }
    bool left = axis == GamepadAxis::LeftX || axis == GamepadAxis::LeftY;
    setValue(left ? leftStick_ : rightStick_,
             applyStickDeadZone(left ? rawLeft_ : rawRight_, kDeadZoneMin, kDeadZoneMax));
}

// Keeps stick movement back until applyAxes, so that x and y arriving one after the other move the
// stick once. Returns true only for the first value held back since the last applyAxes, so a
// caller can tell when a new batch starts. Triggers have one axis and are written at once,
// returning false.
bool Gamepad::setAxisLater(GamepadAxis axis, float value) {
    if (axis == GamepadAxis::LeftTrigger || axis == GamepadAxis::RightTrigger) {
        setAxis(axis, value);
        return false;
    }
    value = clamp(value, -1.0f, 1.0f);
    Vec2& raw = axis == GamepadAxis::LeftX || axis == GamepadAxis::LeftY ? rawLeft_ : rawRight_;
    (axis == GamepadAxis::LeftX || axis == GamepadAxis::RightX ? raw.x : raw.y) = value;
    bool first = !axesPending_;
    axesPending_ = true;
    return first;
}

void Gamepad::applyAxes() {
    if (!axesPending_) return;
    axesPending_ = false;
    // Both sticks are recomputed, whichever axis changed; setValue drops the one whose result is
    // the same.
    setValue(leftStick_, applyStickDeadZone(rawLeft_, kDeadZoneMin, kDeadZoneMax));
    setValue(rightStick_, applyStickDeadZone(rawRight_, kDeadZoneMin, kDeadZoneMax));
}

void Gamepad::setButton(GamepadButton button, bool down) {
    setValue(buttons_[static_cast<int>(button)], down ? 1.0f : 0.0f);
}

// ---- Joystick ----

Joystick::Joystick() : InputDevice(DeviceKind::Joystick, {"Joystick"}) {
    stick_ = addStick("stick");
    buttons_[0] = addControl("trigger", ControlType::Button);
    // Names count from 1 with the trigger as the first, so index 1 is "button2".
    for (int i = 1; i < kButtonCount; ++i)
        buttons_[i] = addControl("button" + std::to_string(i + 1), ControlType::Button);
    hat_ = addDpad("hat");
    addUsage(hat_, "Hatswitch");
    finishControls();
}

void Joystick::setAxis(int axis, float value) {
    value = clamp(value, -1.0f, 1.0f);
    // Only the first two axes drive the stick; others are ignored. As on the gamepad, the raw pair
    // is kept so the dead zone sees both axes.
    if (axis == 0) raw_.x = value;
    else if (axis == 1) raw_.y = value;
    else return;
    setValue(stick_, applyStickDeadZone(raw_, Gamepad::kDeadZoneMin, Gamepad::kDeadZoneMax));
}

void Joystick::setButton(int index, bool down) {
    // An index outside the table is ignored, so a joystick with more buttons than kButtonCount
    // loses the extra ones.
    if (index >= 0 && index < kButtonCount) setValue(buttons_[index], down ? 1.0f : 0.0f);
}

void Joystick::setHat(bool up, bool down, bool left, bool right) {
    // Without the group, a change of direction would show a state in between: going from right to
    // up writes up first, so the hat would briefly read as the diagonal (0.71, 0.71) before right
    // is cleared.
    WriteGroup moment(*this);
    setValue(hat_ + 1, up ? 1.0f : 0.0f);
    setValue(hat_ + 2, down ? 1.0f : 0.0f);
    setValue(hat_ + 3, left ? 1.0f : 0.0f);
    setValue(hat_ + 4, right ? 1.0f : 0.0f);
}

// ---- XR controller ----

XRController::XRController() : InputDevice(DeviceKind::XRController, {"XRController"}) {
    // No indices are stored for these controls, so whoever feeds the controller must look them up,
    // for example with findControl.
    addControl("devicePosition", ControlType::Vector3);
    addControl("deviceRotation", ControlType::Quaternion);
    // A plain vector with x and y; unlike a stick, it has no up, down, left or right buttons to
    // bind.
    int axis = addVector2("primary2DAxis");
    addUsage(axis, "Primary2DAxis");
    addControl("trigger", ControlType::Button);
    addControl("grip", ControlType::Button);
    int primary = addControl("primaryButton", ControlType::Button);
    addUsage(primary, "PrimaryAction");
    finishControls();
}

}  // namespace engine
