// Toggle and ToggleGroup: an on/off widget, optionally one-of-many within a group.
#pragma once

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/selectable.h"

namespace engine {

class ComponentRegistry;
class Toggle;
class UiImage;

/// Keeps at most one of its toggles on (exactly one unless `allowSwitchOff`).
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    /// The toggles of the scene in this group.
    std::vector<Toggle*> toggles() const;
    /// True when any toggle of the group is on.
    bool anyTogglesOn() const;
    /// Turns every toggle of the group off (sending their events), when switching off is allowed.
    void setAllTogglesOff();
};

/// A flag flipped by a click. `onValueChanged` fires once per change with the new value and
/// never when set to the value it has. `graphic` (the check mark) is shown only while on.
class Toggle : public Selectable {
public:
    Event<bool> onValueChanged;
    Ref<ToggleGroup> group;
    Ref<UiImage> graphic;

    bool isOn() const { return isOn_; }
    /// Sets the value; in a group, turning one on turns the others off and the last one on
    /// cannot be turned off unless the group allows it.
    void setIsOn(bool on);
    /// Sets the value without raising the event (groups still keep one on).
    void setIsOnWithoutNotify(bool on);
    void setGroup(ToggleGroup* g);
    void onPointerClick(const PointerEvent&) override;
    void onEnable() override;

private:
    friend void registerUiTypes(ComponentRegistry&);
    void set(bool on, bool notify);
    void showGraphic();
    bool isOn_ = false;
};

}  // namespace engine
