// TimleLineDebugger: an authoring command that fires a scene-configured event.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace game {

class TimleLineDebugger : public engine::Component {
public:
    /// The event the command runs.
    engine::Event<> onEventTriggered;

    /// Runs `onEventTriggered` and logs that it ran; without targets only a warning is logged.
    void TriggerEvent();
};

}  // namespace game
