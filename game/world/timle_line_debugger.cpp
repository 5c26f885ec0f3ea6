/*
 * Fires the configured event on request and logs the outcome, warning instead when the event has
 * no targets.
 */
#include "game/world/timle_line_debugger.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace game {

void TimleLineDebugger::TriggerEvent() {
    if (onEventTriggered.empty()) {
        engine::Log::warning("[TimleLineDebugger] Событие onEventTriggered не назначено на '{}'",
                             gameObject().name());
        return;
    }
    onEventTriggered.invoke();
    // Logged after the targets have returned, so their own messages come first.
    engine::Log::info("[TimleLineDebugger] Событие onEventTriggered вызвано на '{}'",
                      gameObject().name());
}

}  // namespace game
