/*
 * Keeps a two-state door in step with character bodies crossing its trigger, writing the animation
 * bool when the state changes. Each handler tests the current state first, so a second entry or
 * exit in a row changes nothing. Without an animation controller the state still switches, but
 * nothing shows it.
 */
#include "game/world/my_animation_door.h"

#include "engine/animation/animation_controller.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "game/world/trigger_filters.h"

namespace game {

void MyAnimationDoor::onStart() {
    animator = getComponent<engine::AnimationController>();
    now = status::close;
    if (!animator)
        engine::Log::warning(
            "MyAnimationDoor on '{}': no AnimationController on the object; the door shows no "
            "change",
            gameObject().name());
}

void MyAnimationDoor::onTriggerEnter(engine::Collider& other) {
    if (!trigger_filters::isCharacterBody(other) || now != status::close) return;
    if (auto* a = animator.get()) a->setBool("Bool", false);
    now = status::open;
}

void MyAnimationDoor::onTriggerExit(engine::Collider& other) {
    if (!trigger_filters::isCharacterBody(other) || now != status::open) return;
    if (auto* a = animator.get()) a->setBool("Bool", true);
    now = status::close;
}

}  // namespace game
