/*
 * Keeps an on/off flag per toggle and applies the one-on rule of a group. Clicks and the public
 * setters end in Toggle::set, which refuses or accepts the change, clears the group's other
 * toggles, updates the check marks and raises the events. A group stores no list: it scans the
 * scene for toggles whose `group` refers to it, so that reference alone decides membership.
 */
#include "engine/ui/toggle.h"

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace engine {

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : scene().findAll<Toggle>(true))
        if (t->group.get() == this && !t->destroyRequested()) out.push_back(t);
    return out;
}

bool ToggleGroup::anyTogglesOn() const {
    for (Toggle* t : toggles())
        if (t->isOn() && t->isActiveAndEnabled()) return true;
    return false;
}

void ToggleGroup::setAllTogglesOff() {
    if (!allowSwitchOff) return;
    for (Toggle* t : toggles()) t->setIsOn(false);
}

void Toggle::onEnable() {
    // A toggle joining a group that already has one on gives way to it.
    ToggleGroup* g = group.get();
    if (g && isOn_)
        for (Toggle* other : g->toggles())
            if (other != this && other->isOn() && other->isActiveAndEnabled()) {
                set(false, true);
                break;
            }
    showGraphic();
}

void Toggle::setGroup(ToggleGroup* g) {
    group = g;
    if (g && isOn_) {
        for (Toggle* other : g->toggles())
            if (other != this && other->isOn()) other->set(false, true);
    }
}

void Toggle::setIsOn(bool on) { set(on, true); }
void Toggle::setIsOnWithoutNotify(bool on) { set(on, false); }

void Toggle::set(bool on, bool notify) {
    ToggleGroup* g = group.get();
    if (!on && g && !g->allowSwitchOff && isOn_) {
        bool otherOn = false;
        for (Toggle* other : g->toggles())
            if (other != this && other->isOn()) otherOn = true;
        if (!otherOn) return;  // the group's last one on stays on
    }
    if (on == isOn_) return;
    // Written before the others are cleared, so a listener on one of them already sees this toggle
    // on. With A on and B being turned on, the order is B's flag, A's flag and graphic, A's event
    // (false), then B's graphic and event (true).
    isOn_ = on;
    if (on && g)
        for (Toggle* other : g->toggles())
            if (other != this && other->isOn_) {
                other->isOn_ = false;
                other->showGraphic();
                if (notify) other->onValueChanged.invoke(false);
            }
    showGraphic();
    if (notify) onValueChanged.invoke(on);
}

void Toggle::showGraphic() {
    if (UiImage* g = graphic.get()) g->setEnabled(isOn_);
}

void Toggle::onPointerClick(const PointerEvent&) {
    if (isInteractable()) setIsOn(!isOn_);
}

}  // namespace engine
