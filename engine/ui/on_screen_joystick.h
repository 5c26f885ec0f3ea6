// OnScreenJoystick: a knob dragged within a radius, read as a 2D value of length at most 1.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {

/// Put on the knob's object. Pressing and dragging moves the knob after the pointer, at most
/// `movementRange` canvas units from where it rests; releasing returns it. `value()` is the
/// knob's offset over the range (length at most 1); `onValueChanged` gives each new value to
/// whatever feeds the input control named by `controlPath`.
class OnScreenJoystick : public Selectable {
public:
    float movementRange = 50;
    std::string controlPath = "<Gamepad>/leftStick";
    Event<Vec2> onValueChanged;

    Vec2 value() const { return value_; }
    void onStart() override;
    void onPointerDown(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;
    void onDisable() override;

private:
    void follow(const PointerEvent& e);
    void setValue(Vec2 v);
    Vec2 rest_;
    bool hasRest_ = false;
    bool held_ = false;
    Vec2 grab_;
    Vec2 value_;
};

}  // namespace engine
