/*
 * Routes a boolean to one of two events, and replays the toggle's initial state at start, before
 * any change happens.
 */
#include "game/world/toggle_trigger.h"

#include "engine/core/scene_object.h"
#include "engine/ui/toggle.h"

namespace game {

void ToggleTrigger::onStart() {
    if (auto* toggle = getComponent<engine::Toggle>()) TriggerEvent(toggle->isOn());
}

void ToggleTrigger::TriggerEvent(bool isOn) {
    if (isOn)
        onTrueEvent.invoke();
    else
        onFalseEvent.invoke();
}

}  // namespace game
