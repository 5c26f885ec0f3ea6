/*
 * Funnels value changes from code, pointer and range edits through set(), which constrains,
 * compares, stores, updates the fill and then notifies. Pointer positions become a fraction of the
 * rectangle first. Startup alone bypasses set(), so it raises no event.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/ui/rect_box.h"

namespace engine {

float Slider::constrain(float v) const {
    if (!std::isfinite(v)) v = min_;
    v = clamp(v, min_, max_);
    // Rounding may step outside a fractional range: in 0.5 to 2.5, 2.5 rounds to 3 and is brought
    // back to 2.
    if (whole_) v = clamp(std::round(v), std::ceil(min_), std::floor(max_));
    return v;
}

void Slider::set(float v, bool notify) {
    v = constrain(v);
    // Compared after constraining, so pushing past an end already reached raises no event.
    if (v == value_) return;
    value_ = v;
    showFill();
    if (notify) onValueChanged.invoke(v);
}

void Slider::setValue(float v) { set(v, true); }
void Slider::setValueWithoutNotify(float v) { set(v, false); }

void Slider::setRange(float minValue, float maxValue) {
    if (!std::isfinite(minValue) || !std::isfinite(maxValue)) return;
    if (minValue > maxValue) std::swap(minValue, maxValue);
    min_ = minValue;
    max_ = maxValue;
    set(value_, true);
}

void Slider::setWholeNumbers(bool whole) {
    whole_ = whole;
    set(value_, true);
}

float Slider::normalizedValue() const {
    return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f;
}

void Slider::setNormalizedValue(float t) { setValue(lerpUnclamped(min_, max_, clamp01(t))); }

void Slider::onStart() {
    // Values read from scene data are brought inside the range without an event.
    value_ = constrain(value_);
    // Called directly, because set() would skip the fill for an unchanged value.
    showFill();
}

void Slider::follow(const PointerEvent& e) {
    if (!isInteractable()) return;
    auto* box = gameObject().getComponent<RectBox>();
    Vec2 local;
    if (!box || !pointerToLocal(e, local)) return;
    Rect r = box->rect();
    // Local coordinates start at the pivot, so the rectangle's edge is subtracted: x 0 in a
    // rectangle from -50 to 50 gives 0.5.
    float t = vertical ? (r.height > 0 ? (local.y - r.y) / r.height : 0)
                       : (r.width > 0 ? (local.x - r.x) / r.width : 0);
    setNormalizedValue(t);
}

void Slider::showFill() {
    RectBox* fill = fillBox.get();
    if (!fill) return;
    float t = normalizedValue();
    if (vertical) fill->setAnchors({0, 0}, {1, t});
    else fill->setAnchors({0, 0}, {t, 1});
    // With no delta the anchors alone give the size: a quarter of the range fills 50 of a 200 wide
    // parent.
    fill->setSizeDelta({0, 0});
    fill->setAnchoredPosition({0, 0});
}

}  // namespace engine
