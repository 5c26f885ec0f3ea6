// InputControl: one control of a device (a key, a button, a stick, a position), its value and
// its press history by input frame.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class InputDevice;

enum class ControlType : uint8_t { Button, Axis, Integer, Vector2, Vector3, Quaternion, Touch };

/// The kind of value a control or an action yields.
enum class ValueType : uint8_t { None, Float, Vector2, Vector3, Quaternion };

/// A control's value: up to four floats (x, y, z, w); scalars use x.
struct ControlValue {
    float v[4] = {0, 0, 0, 0};
    static ControlValue of(float x) { return {{x, 0, 0, 0}}; }
    static ControlValue of(Vec2 p) { return {{p.x, p.y, 0, 0}}; }
    static ControlValue of(Vec3 p) { return {{p.x, p.y, p.z, 0}}; }
    static ControlValue of(Quat q) { return {{q.x, q.y, q.z, q.w}}; }
    Vec2 vec2() const { return {v[0], v[1]}; }
    Vec3 vec3() const { return {v[0], v[1], v[2]}; }
    Quat quat() const { return {v[0], v[1], v[2], v[3]}; }
    bool operator==(const ControlValue& o) const {
        return v[0] == o.v[0] && v[1] == o.v[1] && v[2] == o.v[2] && v[3] == o.v[3];
    }
};

ValueType valueTypeOf(ControlType type);
const char* valueTypeName(ValueType type);
/// How far a value is from rest: |x| for scalars, the length for vectors, 1 for any
/// non-zero rotation.
float magnitudeOf(const ControlValue& value, ValueType type);

/// How a control gets its value: stored by its device, or computed from other controls.
enum class Derivation : uint8_t {
    Stored,
    Component,   // component `component` of source 0
    Positive,    // max(0, component) of source 0
    Negative,    // max(0, -component) of source 0
    DpadVector,  // (right - left, up - down) of sources up, down, left, right, normalised
    MaxOf,       // the largest of the sources (either Shift key)
    Copy,        // the value of source 0
};

class InputControl {
public:
    static constexpr float kDefaultPressPoint = 0.5f;

    const std::string& name() const { return name_; }
    ControlType type() const { return type_; }
    ValueType valueType() const { return valueTypeOf(type_); }
    InputDevice& device() const { return *device_; }
    /// The parent control, or nullptr for a top-level control.
    const InputControl* parent() const;
    const std::vector<int>& children() const { return children_; }
    /// Position in the device's control list, and the parent's (-1 for a top-level control).
    int index() const { return index_; }
    int parentIndex() const { return parent_; }
    const std::vector<std::string>& usages() const { return usages_; }
    bool hasUsage(std::string_view usage) const;
    /// "/Gamepad/leftStick/up" style path of this control on its device.
    std::string path() const;
    /// The character the key gives in the keyboard's current layout (keys only), or 0.
    char32_t layoutCharacter() const { return character_; }

    /// Stored by its device (as opposed to computed from other controls).
    bool isStored() const { return derivation_ == Derivation::Stored; }
    ControlValue read() const { return derivation_ == Derivation::Stored ? value_ : readDerived(); }
    float readFloat() const { return read().v[0]; }
    Vec2 readVec2() const { return read().vec2(); }
    float magnitude() const { return magnitudeOf(read(), valueType()); }

    /// Buttons: held past the press point now.
    bool isPressed() const { return pressed_; }
    /// Buttons: went down (or up) during the current input frame, even if released again.
    bool wasPressedThisFrame() const;
    bool wasReleasedThisFrame() const;
    /// The stored controls this control's value is read from (itself when stored).
    void collectSources(std::vector<const InputControl*>& out) const;

private:
    friend class InputDevice;
    friend class InputSystem;

    /// Follows the value past or below the press point; returns whether the held state changed.
    bool updatePressed();
    /// As updatePressed, and records the change in the press history of input frame `frame`.
    void refreshPressed(uint32_t frame);
    ControlValue readDerived() const;

    std::string name_;
    ControlType type_ = ControlType::Button;
    Derivation derivation_ = Derivation::Stored;
    uint8_t component_ = 0;
    int index_ = 0;
    int parent_ = -1;
    std::vector<int> children_;
    std::vector<int> sources_;
    std::vector<int> derivedButtons_;  // derived buttons to refresh when this one changes
    std::vector<std::string> usages_;
    char32_t character_ = 0;
    ControlValue value_;
    bool pressed_ = false;
    uint32_t downFrame_ = 0;
    uint32_t upFrame_ = 0;
    InputDevice* device_ = nullptr;
    // Stored controls: the slots of the actions reading this control, indexed by the input
    // system so that a change reaches exactly the actions it concerns.
    mutable std::vector<uint32_t> readers_;
};

}  // namespace engine
