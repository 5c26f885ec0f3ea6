/*
 * Switches a room's camera object on and off as the hero's solid collider enters and leaves the
 * trigger.
 */
#include "game/player/rome_move.h"

#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"

namespace game {

void RomeMove::ChangeActivation(engine::Component* component, bool activation) {
    if (component) component->gameObject().setActive(activation);
}

bool RomeMove::isHeroBody(const engine::Collider& other) {
    return other.gameObject().compareTag("Player") && !other.isTrigger();
}

void RomeMove::onTriggerEnter(engine::Collider& other) {
    if (isHeroBody(other) && virtualCamera) virtualCamera->setActive(true);
}

void RomeMove::onTriggerExit(engine::Collider& other) {
    if (isHeroBody(other) && virtualCamera) virtualCamera->setActive(false);
}

// Without this, a room disabled while the hero is inside could leave its camera active.
void RomeMove::onDisable() {
    if (virtualCamera) virtualCamera->setActive(false);
}

}  // namespace game
