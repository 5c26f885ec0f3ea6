/*
 * Cross-fades two groups of sprites when the player enters or leaves the trigger, and switches a
 * camera object with them. Both trigger handlers stop the running fades, then use fadeObject,
 * which starts one routine per sprite. The scripted calls skip the stop, so they add to fades in
 * progress.
 */
#include "game/world/dark.h"

#include "engine/core/math.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "game/shared/sprite_fade.h"
#include "game/world/trigger_filters.h"

namespace game {

void Dark::onTriggerEnter(engine::Collider& other) {
    if (!trigger_filters::isPlayer(other)) return;
    // Exit fades may still be running; left alive, they would pull the same sprites' alpha the
    // other way. A stopped fade does not reach its DarkTransEnd.
    stopAllRoutines();
    enterReaction();
}

void Dark::onTriggerExit(engine::Collider& other) {
    if (!trigger_filters::isPlayer(other)) return;
    stopAllRoutines();
    if (auto* camera = virtualCamera.get()) camera->setActive(false);
    if (auto* show = Show.get()) fadeObject(*show, false);
    if (auto* hide = Hide.get()) {
        hide->setActive(true);
        fadeObject(*hide, true);
    }
}

void Dark::StartMyRoutine() {
    enterReaction();
}

void Dark::enterReaction() {
    if (auto* camera = virtualCamera.get()) camera->setActive(true);
    if (auto* show = Show.get()) {
        show->setActive(true);
        fadeObject(*show, true);
    }
    if (auto* hide = Hide.get()) {
        hide->setActive(true);
        fadeObject(*hide, false);
    }
}

void Dark::FadeInObject(engine::SceneObject* obj) {
    if (!obj) return;
    obj->setActive(true);
    fadeObject(*obj, true);
}

void Dark::FadeOutObject(engine::SceneObject* obj) {
    if (!obj) return;
    fadeObject(*obj, false);
}

void Dark::fadeObject(engine::SceneObject& obj, bool in) {
    // Collected first: a fade that ends at once may raise DarkTransEnd, whose handlers could
    // change the hierarchy.
    std::vector<engine::Ref<engine::SpriteRenderer>> sprites;
    for (auto* sprite : obj.getComponentsInChildren<engine::SpriteRenderer>())
        sprites.emplace_back(sprite);
    // A handler raised by an earlier sprite's fade may have destroyed a later sprite, hence the
    // test on each Ref.
    for (auto& sprite : sprites)
        if (sprite) startRoutine(fade(sprite, in));
}

engine::Routine Dark::fade(engine::Ref<engine::SpriteRenderer> sprite, bool in) {
    co_await fadeSpriteAlpha(time(), std::move(sprite), in);
    // A group of three sprites raises this three times, so handlers must tolerate repeats.
    if (!DarkTransEnd.empty()) DarkTransEnd.invoke();
}

}  // namespace game
