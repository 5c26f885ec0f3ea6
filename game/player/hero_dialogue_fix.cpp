#include "game/player/hero_dialogue_fix.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/physics/body2d.h"
#include "game/player/move2.h"

namespace game {

void HeroDialogueFix::findHero() {
    engine::SceneObject* hero = scene().findWithTag("Player");
    if (!hero) {
        engine::Log::warning("Player not found in scene!");
        return;
    }
    playerMove = hero->getComponent<Move2>();
    playerRb = hero->getComponent<engine::Body2D>();
}

void HeroDialogueFix::apply(bool handOver) {
    findHero();
    if (playerRb)
        playerRb->setBodyType(handOver ? engine::BodyType::Kinematic : engine::BodyType::Dynamic);
    if (playerMove) playerMove->_timelineMove = handOver;
}

void HeroDialogueFix::SetKinematicAndEnableTimeline() {
    apply(true);
}

void HeroDialogueFix::SetDynamicAndDisableTimeline() {
    apply(false);
}

}  // namespace game
