/*
 * Switches an object's sprite off on entry and on at exit. The earlier state is not remembered, so
 * exit shows even a sprite that was hidden before entry.
 */
#include "game/world/npc_visible_fix.h"

#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

namespace game {

void NpcVisibleFix::onTriggerEnter(engine::Collider& other) {
    if (auto* sprite = other.gameObject().getComponent<engine::SpriteRenderer>())
        sprite->setEnabled(false);
}

void NpcVisibleFix::onTriggerExit(engine::Collider& other) {
    if (auto* sprite = other.gameObject().getComponent<engine::SpriteRenderer>())
        sprite->setEnabled(true);
}

}  // namespace game
