// Slider: a value in a range, set by code or by pressing and dragging along the rectangle.
#pragma once

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/selectable.h"

namespace engine {

class ComponentRegistry;
class RectBox;

/// A value kept inside [minValue, maxValue] (rounded when `wholeNumbers`). `onValueChanged`
/// fires once per change, never for a set that leaves the value as it was. The pointer sets
/// the value from its position along the rectangle (left to right, or bottom to top when
/// `vertical`); `fillBox`, when given, is stretched from the start to the value.
class Slider : public Selectable {
public:
    Event<float> onValueChanged;
    bool vertical = false;
    Ref<RectBox> fillBox;

    float value() const { return value_; }
    /// Sets the value, clamped to the range (and rounded for whole numbers).
    void setValue(float v);
    void setValueWithoutNotify(float v);
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    /// Sets the range (a reversed pair is put in order) and re-clamps the value.
    void setRange(float minValue, float maxValue);
    bool wholeNumbers() const { return whole_; }
    void setWholeNumbers(bool whole);
    /// The value's position in the range, 0 to 1.
    float normalizedValue() const;
    void setNormalizedValue(float t);

    void onStart() override;
    void onPointerDown(const PointerEvent& e) override { follow(e); }
    void onDrag(const PointerEvent& e) override { follow(e); }

private:
    friend void registerUiTypes(ComponentRegistry&);
    float constrain(float v) const;
    void set(float v, bool notify);
    void follow(const PointerEvent& e);
    void showFill();
    float min_ = 0;
    float max_ = 1;
    bool whole_ = false;
    float value_ = 0;
};

}  // namespace engine
