/*
 * Does two separate jobs. The trigger hands an NPC's container over to another floor while its
 * mover and CharMove are paused; BaseTpMap and ChangeFloor shift the map root itself. ChangeFloor
 * may be bound to a Dark zone's DarkTransEnd and takes itself off that list when it runs.
 */
#include "game/world/map_teleport.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/world/char_move.h"
#include "game/world/dark.h"
#include "game/world/npc_mover.h"

namespace game {

void MapTeleport::onTriggerEnter(engine::Collider& other) {
    engine::SceneObject& character = other.gameObject();
    if (!character.compareTag("NPC")) return;
    engine::SceneObject* container = character.parent();
    NPCMover* mover = container ? container->getComponent<NPCMover>() : nullptr;
    if (!mover) return;
    engine::SceneObject* floor = AnotherFloor.get();
    if (!floor) {
        engine::Log::warning("MapTeleport on '{}': no AnotherFloor set; '{}' stays on its floor",
                             gameObject().name(), container->name());
        return;
    }
    mover->_moving = false;
    // Read before the parent changes, because setParent is told to keep the world position.
    // Written back, it puts a container from local (4, 2) on the old floor at local (4, 2) on the
    // new one.
    const engine::Vec3 p = container->transform().localPosition();
    container->transform().setParent(&floor->transform(), true);
    auto* charMove = character.getComponent<CharMove>();
    // Disabling also clears CharMove's Once, so the authored facing is applied afresh after the
    // move.
    if (charMove) charMove->setEnabled(false);
    container->transform().setLocalPosition({p.x, p.y, 0});
    if (auto* sprite = character.getComponent<engine::SpriteRenderer>())
        sprite->color = engine::Color::white();
    mover->_moving = true;
    if (charMove) charMove->setEnabled(true);
}

void MapTeleport::BaseTpMap(engine::SceneObject* GG) {
    engine::SceneObject* root = parentObject.get();
    if (!GG || !root) {
        engine::Log::warning("MapTeleport on '{}': BaseTpMap needs {}", gameObject().name(),
                             !GG ? "an object to carry" : "parentObject set");
        return;
    }
    // With the root at (10, 0) and GG at (12, 1), moving the root to the origin carries GG to (2,
    // 1), where it is left without a parent.
    GG->transform().setParent(&root->transform(), true);
    root->transform().setPosition({BasePos.x, BasePos.y, 0});
    GG->transform().setParent(nullptr, true);
}

void MapTeleport::ChangeFloor() {
    if (auto* root = parentObject.get())
        root->transform().setPosition({PositionFloor.x, PositionFloor.y, 0});
    else
        engine::Log::warning("MapTeleport on '{}': ChangeFloor without parentObject set",
                             gameObject().name());
    if (auto* check = CheckTrans.get()) check->setEnabled(true);
    if (auto* zone = DarkTrans.get()) {
        // Scene data may have bound this operation to the zone's notification: leave it.
        auto& calls = zone->DarkTransEnd.persistentCalls();
        // DarkTransEnd is raised once per faded sprite, so a binding left in place would run
        // ChangeFloor again.
        std::erase_if(calls, [this](const engine::PersistentCall& c) {
            return c.target.get() == &gameObject() && c.method == "ChangeFloor" &&
                   (c.componentType.empty() || c.componentType == typeName());
        });
    }
}

}  // namespace game
