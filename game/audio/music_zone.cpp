/*
 * Turns trigger events from the player's colliders into EnterZone and ExitZone calls, leaving the
 * choice of music to the manager. The manager is looked up on each event, so the zone keeps no
 * pointer to it.
 */
#include "game/audio/music_zone.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "game/audio/music_manager.h"

namespace game {

void MusicZone::onCreate() {
    Reset();
}

void MusicZone::Reset() {
    _col = getComponent<engine::Collider>();
    // Creation runs this too, so the collider becomes a trigger whatever the scene data says.
    if (auto* col = _col.get()) col->setTrigger(true);
}

bool MusicZone::isPlayer(const engine::Collider& other) const {
    return other.gameObject().compareTag(playerTag);
}

void MusicZone::onTriggerEnter(engine::Collider& other) {
    if (!isPlayer(other)) return;
    if (MusicManager* manager = MusicManager::Instance.get()) manager->EnterZone(this);
}

void MusicZone::onTriggerExit(engine::Collider& other) {
    if (!isPlayer(other)) return;
    if (MusicManager* manager = MusicManager::Instance.get()) manager->ExitZone(this);
}

}  // namespace game
