// Control trees of devices: building, reading derived values and tracking presses by frame.
#include "engine/input/device.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input_system.h"
#include "engine/input/text_match.h"

namespace engine {

// Builds each device's controls as a flat list in which parents, children and sources are indices
// into that list. Only stored controls hold written values; derived ones compute theirs from their
// sources when read. A write goes through setValue, which reports the change to the input system,
// stores it, then refreshes the press state of the button itself and of the buttons derived from
// it. Press and release edges are frame numbers compared with the device's current frame, where 0
// means none yet. finishControls must run after the last addControl, because reads and press
// updates follow links it sets.
const uint32_t InputDevice::kNoFrame = 0;

// Buttons, axes and integers share one float, so a touch id or phase is stored as a float too. A
// Touch control has no value of its own; its children carry the data.
ValueType valueTypeOf(ControlType type) {
    switch (type) {
        case ControlType::Button:
        case ControlType::Axis:
        case ControlType::Integer: return ValueType::Float;
        case ControlType::Vector2: return ValueType::Vector2;
        case ControlType::Vector3: return ValueType::Vector3;
        case ControlType::Quaternion: return ValueType::Quaternion;
        case ControlType::Touch: return ValueType::None;
    }
    return ValueType::None;
}

const char* valueTypeName(ValueType type) {
    switch (type) {
        case ValueType::None: return "none";
        case ValueType::Float: return "float";
        case ValueType::Vector2: return "Vector2";
        case ValueType::Vector3: return "Vector3";
        case ValueType::Quaternion: return "Quaternion";
    }
    return "none";
}

float magnitudeOf(const ControlValue& value, ValueType type) {
    const float* v = value.v;
    switch (type) {
        case ValueType::Float: return std::fabs(v[0]);
        case ValueType::Vector2: return std::sqrt(v[0] * v[0] + v[1] * v[1]);
        case ValueType::Vector3: return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
        // A rotation has no useful length here, so it counts as 1 once a component is non-zero:
        // the identity (0, 0, 0, 1) gives 1, and only four zeros give 0.
        case ValueType::Quaternion:
            return (v[0] != 0 || v[1] != 0 || v[2] != 0 || v[3] != 0) ? 1.0f : 0.0f;
        case ValueType::None: return 0;
    }
    return 0;
}

// ---- InputControl ----

const InputControl* InputControl::parent() const {
    return parent_ < 0 ? nullptr : &device_->control(parent_);
}

bool InputControl::hasUsage(std::string_view usage) const {
    for (const auto& u : usages_)
        if (equalsNoCase(u, usage)) return true;
    return false;
}

// Walks up to the root, putting each name in front, then adds the device's own layout: "up" under
// "leftStick" on a plain gamepad gives "/Gamepad/leftStick/up".
std::string InputControl::path() const {
    std::string p = name_;
    for (const InputControl* c = parent(); c; c = c->parent()) p = c->name_ + "/" + p;
    return "/" + device_->layout() + "/" + p;
}

// Sources are read through read(), so a derived control can build on another derived one, as the
// touchscreen's x does on its copied position. Sources must not form a cycle, or the recursion
// would not end.
ControlValue InputControl::readDerived() const {
    switch (derivation_) {
        case Derivation::Stored: return value_;
        case Derivation::Copy: return device_->control(sources_[0]).read();
        case Derivation::Component:
            return ControlValue::of(device_->control(sources_[0]).read().v[component_]);
        // Positive and Negative split one signed component into two halves that never go below 0.
        // A stick at (-0.3, 0.8) reads up 0.8, down 0, left 0.3 and right 0.
        case Derivation::Positive:
            return ControlValue::of(std::max(0.0f, device_->control(sources_[0]).read().v[component_]));
        case Derivation::Negative:
            return ControlValue::of(std::max(0.0f, -device_->control(sources_[0]).read().v[component_]));
        case Derivation::MaxOf: {
            float best = 0;
            for (int s : sources_) best = std::max(best, device_->control(s).read().v[0]);
            return ControlValue::of(best);
        }
        // Sources must be in the order up, down, left, right. Opposite directions cancel to 0, and
        // a diagonal is scaled to length 1: up with right gives (1, 1), then about (0.71, 0.71).
        case Derivation::DpadVector: {
            auto on = [&](int i) { return device_->control(sources_[i]).isPressed() ? 1.0f : 0.0f; };
            Vec2 v{on(3) - on(2), on(0) - on(1)};
            if (v.x != 0 && v.y != 0) v = v.normalized();
            return ControlValue::of(v);
        }
    }
    return value_;
}

// The test for 0 keeps a button that was never pressed from matching a device whose frame is still
// 0.
bool InputControl::wasPressedThisFrame() const {
    return downFrame_ != 0 && downFrame_ == device_->frame();
}

bool InputControl::wasReleasedThisFrame() const {
    return upFrame_ != 0 && upFrame_ == device_->frame();
}

// Follows derivations down to the stored controls at their ends and adds each once, even when
// several routes lead to it.
void InputControl::collectSources(std::vector<const InputControl*>& out) const {
    if (derivation_ == Derivation::Stored) {
        if (std::find(out.begin(), out.end(), this) == out.end()) out.push_back(this);
        return;
    }
    for (int s : sources_) device_->control(s).collectSources(out);
}

// Returns true only when the state flips, which is what lets refreshPressed stamp an edge once
// rather than on every write to a held button.
bool InputControl::updatePressed() {
    bool now = read().v[0] >= kDefaultPressPoint;
    if (now == pressed_) return false;
    pressed_ = now;
    return true;
}

// The two stamps are independent, so a button that goes down and up within one frame reports both
// a press and a release for it.
void InputControl::refreshPressed(uint32_t frame) {
    if (updatePressed()) (pressed_ ? downFrame_ : upFrame_) = frame;
}

// ---- InputDevice ----

InputDevice::InputDevice(DeviceKind kind, std::vector<std::string> layouts)
    : kind_(kind), layouts_(std::move(layouts)) {}

bool InputDevice::hasLayout(std::string_view layout) const {
    for (const auto& l : layouts_)
        if (equalsNoCase(l, layout)) return true;
    return false;
}

// Matches one name per level among the children of the control found before: "leftStick/up" first
// searches the roots, then the children of leftStick. An empty path gives nullptr.
InputControl* InputDevice::findControl(std::string_view path) {
    int parent = -1;
    InputControl* found = nullptr;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        found = nullptr;
        for (auto& c : controls_)
            if (c.parent_ == parent && equalsNoCase(c.name_, part)) {
                found = &c;
                break;
            }
        if (!found) return nullptr;
        parent = found->index_;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return found;
}

bool InputDevice::setValue(int index, const ControlValue& value) {
    InputControl& c = controls_[index];
    // Writing the value already held records nothing and leaves the edges alone, so repeated
    // reports of a held key are harmless.
    if (c.value_ == value) return false;
    // Opens the input frame the write belongs to and puts the change in its order.
    if (system_) system_->recordChange(*this, index, value);
    c.value_ = value;
    // Read the frame only after recordChange, since that call may open a new one and the edges
    // must carry its number.
    uint32_t f = *frame_;
    if (c.type_ == ControlType::Button) c.refreshPressed(f);
    for (int d : c.derivedButtons_) controls_[d].refreshPressed(f);
    return true;
}

// Corrects the pressed state but leaves the frame stamps as they are, so replaying values creates
// no new edges.
void InputDevice::restore(int index, const ControlValue& value) {
    InputControl& c = controls_[index];
    c.value_ = value;
    if (c.type_ == ControlType::Button) c.updatePressed();
    for (int d : c.derivedButtons_) controls_[d].updatePressed();
}

InputDevice::WriteGroup::WriteGroup(InputDevice& device) : system_(device.system_) {
    if (system_) system_->beginMoment();
}

InputDevice::WriteGroup::~WriteGroup() {
    if (system_) system_->endMoment();
}

// Derived buttons follow through setValue. Stored vectors such as sticks keep their value, while
// gamepad triggers are of button type and do return to 0.
void InputDevice::releaseAll() {
    WriteGroup moment(*this);
    for (auto& c : controls_)
        if (c.derivation_ == Derivation::Stored && c.type_ == ControlType::Button)
            setValue(c.index_, 0.0f);
}

int InputDevice::addControl(std::string name, ControlType type, int parent, Derivation derivation,
                            std::vector<int> sources, uint8_t component) {
    InputControl c;
    c.name_ = std::move(name);
    c.type_ = type;
    c.parent_ = parent;
    c.derivation_ = derivation;
    c.sources_ = std::move(sources);
    c.component_ = component;
    // The index is the list size before the push. Links are indices because growing the vector can
    // move the controls and would leave pointers dangling.
    c.index_ = static_cast<int>(controls_.size());
    controls_.push_back(std::move(c));
    return controls_.back().index_;
}

int InputDevice::addVector2(std::string name, int parent) {
    int v = addControl(std::move(name), ControlType::Vector2, parent);
    addControl("x", ControlType::Axis, v, Derivation::Component, {v}, 0);
    addControl("y", ControlType::Axis, v, Derivation::Component, {v}, 1);
    return v;
}

int InputDevice::addStick(std::string name, int parent) {
    int v = addVector2(std::move(name), parent);
    addControl("up", ControlType::Button, v, Derivation::Positive, {v}, 1);
    addControl("down", ControlType::Button, v, Derivation::Negative, {v}, 1);
    addControl("left", ControlType::Button, v, Derivation::Negative, {v}, 0);
    addControl("right", ControlType::Button, v, Derivation::Positive, {v}, 0);
    return v;
}

int InputDevice::addDpad(std::string name, int parent) {
    // The vector comes first and the four buttons directly after it, at v + 1 to v + 4. Gamepad
    // and Joystick address the directions by these offsets, so keep this order.
    int v = addControl(std::move(name), ControlType::Vector2, parent, Derivation::DpadVector);
    int up = addControl("up", ControlType::Button, v);
    int down = addControl("down", ControlType::Button, v);
    int left = addControl("left", ControlType::Button, v);
    int right = addControl("right", ControlType::Button, v);
    addControl("x", ControlType::Axis, v, Derivation::Component, {v}, 0);
    addControl("y", ControlType::Axis, v, Derivation::Component, {v}, 1);
    // The sources are filled in last because the buttons' indices do not exist when the vector is
    // added.
    controls_[v].sources_ = {up, down, left, right};
    return v;
}

void InputDevice::finishControls() {
    // The device pointer must be set on every control before the second loop, as collectSources
    // reaches sources through it. Running this twice would list children and derived buttons
    // twice.
    for (auto& c : controls_) {
        c.device_ = this;
        if (c.parent_ >= 0) controls_[c.parent_].children_.push_back(c.index_);
    }
    for (auto& c : controls_) {
        if (c.type_ != ControlType::Button || c.derivation_ == Derivation::Stored) continue;
        std::vector<const InputControl*> sources;
        c.collectSources(sources);
        // Registers the derived button with each stored control it depends on: leftShift and
        // rightShift both list "shift", so a write to either one refreshes it.
        for (const InputControl* s : sources) controls_[s->index_].derivedButtons_.push_back(c.index_);
    }
}

}  // namespace engine
