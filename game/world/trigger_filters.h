// Which colliders the area triggers and doors react to: the hero's solid body, its sensor
// (the separate trigger collider on the hero's object), or character bodies of NPCs.
#pragma once

#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"

namespace game::trigger_filters {

/// Any collider on an object tagged "Player" (the hero's body collider and its sensor).
inline bool isPlayer(const engine::Collider& c) {
    return c.gameObject().compareTag("Player");
}

/// The hero's sensor: a trigger collider on an object tagged "Player".
inline bool isPlayerSensor(const engine::Collider& c) {
    return isPlayer(c) && c.isTrigger();
}

/// The hero's solid body collider.
inline bool isPlayerBody(const engine::Collider& c) {
    return isPlayer(c) && !c.isTrigger();
}

/// Any collider on an object tagged "Player" or "NPC" (sensors included).
inline bool isCharacter(const engine::Collider& c) {
    return isPlayer(c) || c.gameObject().compareTag("NPC");
}

/// A character body: a collider that is not a trigger on an object tagged "Player" or "NPC".
inline bool isCharacterBody(const engine::Collider& c) {
    return !c.isTrigger() && isCharacter(c);
}

}  // namespace game::trigger_filters
