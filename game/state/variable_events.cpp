/*
 * Logs each keyed call and then fires the matching scene event; the key reaches the log only,
 * since the events carry no arguments.
 */
#include "game/state/variable_events.h"

#include "engine/core/log.h"

namespace game {

void VariableEvents::OnTrueEvent(const std::string& key) {
    engine::Log::info("True event triggered for " + key);
    onTrueEvent.invoke();
}

void VariableEvents::OnFalseEvent(const std::string& key) {
    engine::Log::info("False event triggered for " + key);
    onFalseEvent.invoke();
}

}  // namespace game
