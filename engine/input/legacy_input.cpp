// The older key, mouse-button and named-axis queries.
#include "engine/input/legacy_input.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/input/input_system.h"

namespace engine {
namespace {

// Answers polling queries by reading the input system's current devices at call time; an absent
// device reads as not pressed or 0. Keys, mouse buttons and named buttons share the Held, Down and
// Up questions, and the direction axes combine keys with sticks by taking the stronger reading.
// The key part of "Horizontal" and "Vertical" is smoothed state, which update() moves and
// getAxis() reads. Unknown names are logged and read as false or 0.
constexpr float kSensitivity = 3.0f;  // units per second toward a pressed key's target
constexpr float kGravity = 3.0f;      // units per second back to 0 with no key held
constexpr float kMouseAxisScale = 0.1f;

// Compares sizes but keeps the sign: -0.8 beats 0.5. On a tie the first argument wins.
float larger(float a, float b) { return std::fabs(a) >= std::fabs(b) ? a : b; }

struct NamedButton {
    const char* name;
    // Key::None fills an unused slot and is skipped by button().
    Key keys[2];
    // Button number as in getMouseButton(), or -1 for no mouse button.
    int mouse;
    GamepadButton pad;
};
const NamedButton kButtons[] = {
    {"Fire1", {Key::LeftCtrl, Key::None}, 0, GamepadButton::South},
    {"Fire2", {Key::LeftAlt, Key::None}, 1, GamepadButton::East},
    {"Fire3", {Key::LeftShift, Key::None}, 2, GamepadButton::West},
    {"Jump", {Key::Space, Key::None}, -1, GamepadButton::North},
    {"Submit", {Key::Enter, Key::NumpadEnter}, -1, GamepadButton::South},
    {"Cancel", {Key::Escape, Key::None}, -1, GamepadButton::East},
};

}  // namespace

bool LegacyInput::getKey(Key key) const {
    const Keyboard* kb = system_.keyboard();
    // Key::None is ruled out before the keyboard is asked for a control.
    return kb && key != Key::None && kb->key(key).isPressed();
}
bool LegacyInput::getKeyDown(Key key) const {
    const Keyboard* kb = system_.keyboard();
    return kb && key != Key::None && kb->key(key).wasPressedThisFrame();
}
bool LegacyInput::getKeyUp(Key key) const {
    const Keyboard* kb = system_.keyboard();
    return kb && key != Key::None && kb->key(key).wasReleasedThisFrame();
}
bool LegacyInput::anyKey() const {
    const Keyboard* kb = system_.keyboard();
    return kb && kb->anyKeyHeld();
}

bool LegacyInput::mouse(int button, Query q) const {
    const Mouse* m = system_.mouse();
    // The range test also protects the index into the five-entry array below.
    if (!m || button < 0 || button > 4) return false;
    static const MouseButton order[] = {MouseButton::Left, MouseButton::Right, MouseButton::Middle,
                                        MouseButton::Back, MouseButton::Forward};
    const InputControl& c = m->button(order[button]);
    return q == Query::Held ? c.isPressed() : q == Query::Down ? c.wasPressedThisFrame() : c.wasReleasedThisFrame();
}
bool LegacyInput::getMouseButton(int button) const { return mouse(button, Query::Held); }
bool LegacyInput::getMouseButtonDown(int button) const { return mouse(button, Query::Down); }
bool LegacyInput::getMouseButtonUp(int button) const { return mouse(button, Query::Up); }

Vec2 LegacyInput::mousePosition() const {
    // Falls back to the mouse when no pointer is current.
    const Pointer* p = system_.pointer() ? system_.pointer() : system_.mouse();
    return p ? p->position() : Vec2{};
}

void LegacyInput::unknown(std::string_view what, std::string_view name) const {
    // insert() reports whether the entry is new, so a query repeated each frame logs one line. The
    // "what" prefix keeps an axis and a button of the same name apart.
    if (reported_.insert(std::string(what) + ":" + std::string(name)).second)
        Log::error("Input {} '{}' is not set up", what, name);
}

// `known` tells a real reading of 0 from a name that is not a key axis.
float LegacyInput::keyAxis(std::string_view name, bool& known) const {
    known = true;
    // Two keys for one side count once, and opposite sides cancel: Left with A gives -1, Left with
    // D gives 0.
    auto pair = [&](Key neg1, Key neg2, Key pos1, Key pos2) {
        float v = 0;
        if (getKey(pos1) || getKey(pos2)) v += 1;
        if (getKey(neg1) || getKey(neg2)) v -= 1;
        return v;
    };
    if (name == "Horizontal") return pair(Key::LeftArrow, Key::A, Key::RightArrow, Key::D);
    if (name == "Vertical") return pair(Key::DownArrow, Key::S, Key::UpArrow, Key::W);
    known = false;
    return 0;
}

float LegacyInput::analogAxis(std::string_view name) const {
    const Gamepad* g = system_.gamepad();
    const Joystick* j = system_.joystick();
    // Any name other than "Horizontal" reads the y axis, so callers check the name first.
    bool horizontal = name == "Horizontal";
    float v = 0;
    if (g) v = larger(v, horizontal ? g->leftStick().x : g->leftStick().y);
    if (j) v = larger(v, horizontal ? j->stick().x : j->stick().y);
    return v;
}

float LegacyInput::getAxisRaw(std::string_view name) const {
    bool known;
    float keys = keyAxis(name, known);
    // With D held and the stick at -0.4 the result is 1; with no key held it is -0.4.
    if (known) return larger(keys, analogAxis(name));
    const Mouse* m = system_.mouse();
    if (name == "Mouse X") return m ? m->delta().x * kMouseAxisScale : 0;
    if (name == "Mouse Y") return m ? m->delta().y * kMouseAxisScale : 0;
    if (name == "Mouse ScrollWheel") return m ? m->scroll().y * kMouseAxisScale : 0;
    unknown("axis", name);
    return 0;
}

float LegacyInput::getAxis(std::string_view name) const {
    // The stick part is read live and is not smoothed; just the key part comes from update().
    if (name == "Horizontal") return larger(horizontal_, analogAxis(name));
    if (name == "Vertical") return larger(vertical_, analogAxis(name));
    return getAxisRaw(name);
}

void LegacyInput::update(float dt) {
    auto step = [&](float& value, float target) {
        if (target != 0) {
            // Turning from full left to right starts at 0 rather than -1, so the new direction
            // takes effect in the same update.
            if (value != 0 && (value > 0) != (target > 0)) value = 0;  // snap through 0
            // At 3 units per second, a 0.1 s step moves the value from 0 to 0.3.
            value = moveTowards(value, target, kSensitivity * dt);
        } else {
            value = moveTowards(value, 0.0f, kGravity * dt);
        }
    };
    // Both names are key axes, so the flag is not looked at.
    bool known;
    step(horizontal_, keyAxis("Horizontal", known));
    step(vertical_, keyAxis("Vertical", known));
}

bool LegacyInput::button(std::string_view name, Query q) const {
    for (const NamedButton& b : kButtons) {
        if (name != b.name) continue;
        auto ask = [&](const InputControl& c) {
            return q == Query::Held ? c.isPressed() : q == Query::Down ? c.wasPressedThisFrame() : c.wasReleasedThisFrame();
        };
        // Sources are tried in turn and the first match decides. For Down, pressing NumpadEnter
        // while Enter is held reports "Submit" again, because each key is asked separately.
        if (const Keyboard* kb = system_.keyboard())
            for (Key k : b.keys)
                if (k != Key::None && ask(kb->key(k))) return true;
        if (b.mouse >= 0 && mouse(b.mouse, q)) return true;
        if (const Gamepad* g = system_.gamepad(); g && ask(g->button(b.pad))) return true;
        // The name was found but nothing matched; returning here keeps it from being logged as
        // unknown.
        return false;
    }
    unknown("button", name);
    return false;
}

bool LegacyInput::getButton(std::string_view name) const { return button(name, Query::Held); }
bool LegacyInput::getButtonDown(std::string_view name) const { return button(name, Query::Down); }
bool LegacyInput::getButtonUp(std::string_view name) const { return button(name, Query::Up); }

}  // namespace engine
