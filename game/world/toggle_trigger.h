// ToggleTrigger: turns a UI toggle's state into one of two scene events.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace game {

/// When it starts, a toggle on its own object sends its state; the toggle's change event in
/// the scene targets TriggerEvent as well.
class ToggleTrigger : public engine::Component {
public:
    /// Run for a true state.
    engine::Event<> onTrueEvent;
    /// Run for a false state.
    engine::Event<> onFalseEvent;

    /// Runs onTrueEvent when `isOn`, else onFalseEvent.
    void TriggerEvent(bool isOn);

    void onStart() override;
};

}  // namespace game
