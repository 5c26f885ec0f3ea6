/*
 * Turns a pointer drag into a knob offset and a value of length at most 1. Pressing records the
 * grab point, dragging moves the knob by the pointer's travel since then, and release or disabling
 * restores the rest position and a zero value. All offsets are measured in the parent's space,
 * which stays still while the knob moves.
 */
#include "engine/ui/on_screen_joystick.h"

#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_box.h"

namespace engine {

namespace {
// The pointer in the knob's parent space, where anchored positions are measured.
bool parentLocal(const SceneObject& knob, const PointerEvent& e, Vec2& out) {
    auto* box = knob.getComponent<RectBox>();
    RectBox* parent = box ? box->parentBox() : nullptr;
    if (!parent) return false;
    auto* canvas = knob.getComponentInParent<Canvas>();
    return screenPointToLocalPoint(*parent, e.position, canvas ? canvas->eventCamera() : nullptr, out);
}
}  // namespace

void OnScreenJoystick::onStart() {
    if (auto* box = gameObject().getComponent<RectBox>()) {
        rest_ = box->anchoredPosition();
        hasRest_ = true;
    }
}

void OnScreenJoystick::onPointerDown(const PointerEvent& e) {
    if (!isInteractable()) return;
    auto* box = gameObject().getComponent<RectBox>();
    if (!box) return;
    // A press can arrive before onStart has recorded the rest position.
    if (!hasRest_) {
        rest_ = box->anchoredPosition();
        hasRest_ = true;
    }
    Vec2 p;
    if (!parentLocal(gameObject(), e, p)) return;
    grab_ = p;
    held_ = true;
}

void OnScreenJoystick::onDrag(const PointerEvent& e) {
    if (held_) follow(e);
}

void OnScreenJoystick::follow(const PointerEvent& e) {
    Vec2 p;
    if (!parentLocal(gameObject(), e, p)) return;
    Vec2 offset = p - grab_;
    float range = movementRange > 0 ? movementRange : 0;
    float length = offset.magnitude();
    // The offset is shortened but keeps its direction: with range 50, (80, 60) becomes (40, 30)
    // and the value (0.8, 0.6).
    if (length > range) offset = range > 0 ? offset * (range / length) : Vec2{};
    if (auto* box = gameObject().getComponent<RectBox>()) box->setAnchoredPosition(rest_ + offset);
    Vec2 v = range > 0 ? offset / range : Vec2{};
    if (v.magnitude() > 1) v = v.normalized();
    setValue(v);
}

void OnScreenJoystick::onPointerUp(const PointerEvent&) {
    if (!held_) return;
    // Cleared before listeners run, so one that disables this object does not trigger a second
    // release.
    held_ = false;
    if (auto* box = gameObject().getComponent<RectBox>()) box->setAnchoredPosition(rest_);
    setValue({});
}

void OnScreenJoystick::onDisable() {
    if (held_) onPointerUp({});
}

void OnScreenJoystick::setValue(Vec2 v) {
    if (v == value_) return;
    value_ = v;
    onValueChanged.invoke(v);
}

}  // namespace engine
