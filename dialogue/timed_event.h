// The timed-event component: a timer of scaled game time that fires a scene event when it ends.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace dialogue {

/// When enabled (and `startOnEnable` is set) it starts a timer of `duration` seconds of scaled
/// game time; `startTimer` starts one of any length, replacing a running one. When the timer
/// runs out, `onTimeReached` is invoked once. Disabling the component or its object stops the
/// timer without firing.
class TimedEvent : public engine::Component {
public:
    /// Seconds of scaled game time; 0 or less fires on the next frame.
    float duration = 1;
    /// Start a timer of `duration` each time the component is enabled.
    bool startOnEnable = true;
    engine::Event<> onTimeReached;

    /// Starts (or restarts) the timer with `seconds`.
    void startTimer(float seconds);
    /// Stops a running timer without firing.
    void stopTimer();
    bool timerRunning() const;

    void onEnable() override;
    void onDisable() override;

private:
    engine::Routine countDown(float seconds);
    engine::RoutineId timer_ = 0;
};

}  // namespace dialogue
