/*
 * Tells going in from going out by comparing two positions of the player: one stored when the
 * sensor enters the trigger, one read when it leaves. Their distances from the entrance, taken on
 * one axis, decide which event runs.
 */
#include "game/world/enter_trigger.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "game/world/trigger_filters.h"

namespace game {

namespace {
/// A crossing that ends this close to where it began is no crossing.
constexpr float kTurnedBack = 0.1f;
}  // namespace

void EnterTrigger::onStart() {
    player = scene().findWithTag("Player");
}

void EnterTrigger::onTriggerEnter(engine::Collider& other) {
    if (!trigger_filters::isPlayerSensor(other)) return;
    if (auto* p = player.get()) lastPosition = p->transform().position();
}

void EnterTrigger::onTriggerExit(engine::Collider& other) {
    if (!trigger_filters::isPlayerSensor(other)) return;
    auto* p = player.get();
    if (!p) return;
    const engine::Vec3 now = p->transform().position();
    if (engine::distance(now, lastPosition) <= kTurnedBack) return;
    const engine::Vec3 entrance = transform().position();
    const float c = verticalTransition ? entrance.y : entrance.x;
    const float current = verticalTransition ? now.y : now.x;
    const float before = verticalTransition ? lastPosition.y : lastPosition.x;
    // Entrance at y 10, entered at 8 and left at 9.5: 0.5 is less than 2, so onEnter runs. Equal
    // distances, such as 9 and 11, count as going out.
    if (std::fabs(current - c) < std::fabs(before - c)) {
        onEnter.invoke();
        engine::Log::info("Игрок вошел в дом");
    } else {
        onExit.invoke();
        engine::Log::info("Игрок вышел из дома");
    }
}

}  // namespace game
