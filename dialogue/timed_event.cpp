/*
 * Runs at most one countdown routine at a time and keeps its id in timer_, where 0 means none.
 */
#include "dialogue/timed_event.h"

#include "engine/core/scene.h"

namespace dialogue {

void TimedEvent::onEnable() {
    if (startOnEnable) startTimer(duration);
}

void TimedEvent::onDisable() {
    stopTimer();
}

void TimedEvent::startTimer(float seconds) {
    stopTimer();
    if (!isActiveAndEnabled()) return;  // a disabled component keeps no timer
    timer_ = startRoutine(countDown(seconds));
}

void TimedEvent::stopTimer() {
    if (timer_ != 0) stopRoutine(timer_);
    timer_ = 0;
}

bool TimedEvent::timerRunning() const {
    return timer_ != 0 && scene().isRoutineRunning(timer_);
}

engine::Routine TimedEvent::countDown(float seconds) {
    co_await engine::seconds(seconds);
    // Cleared before the event, so a listener that calls startTimer neither stops this routine nor
    // has its new id overwritten.
    timer_ = 0;
    onTimeReached.invoke();
}

}  // namespace dialogue
