#include "game/player/dungeon_player_controller.h"

#include "engine/core/scene_object.h"
#include "engine/input/legacy_input.h"
#include "game/player/rig_support.h"

namespace game {

void DungeonPlayerController::onFrame() {
    const engine::LegacyInput* in = rig::legacy(*this);
    if (!in) return;
    engine::Vec3 d;
    if (in->getKey(engine::Key::W)) d.y += 1;
    if (in->getKey(engine::Key::S)) d.y -= 1;
    if (in->getKey(engine::Key::A)) d.x -= 1;
    if (in->getKey(engine::Key::D)) d.x += 1;
    engine::Transform& t = transform();
    t.setPosition(t.position() + d * (kSpeed * time().deltaTime));
}

}  // namespace game
