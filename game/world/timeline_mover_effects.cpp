// TimelineMover's hero effects: the gravity jump, the drawn hop of the hero's sprite and the
// delayed sprite swap.
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/physics/body2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/player/move2.h"
#include "game/world/char_move.h"
#include "game/world/timeline_mover.h"

namespace game {

namespace {

/// Ends a hop however its routine ends (its last frame, or the mover deactivated or destroyed):
/// the copy goes and the hero's own sprite shows again.
struct HopCleanup {
    // References rather than plain pointers, because the copy or the hero's renderer may be gone
    // by the time the hop ends.
    engine::Ref<engine::SceneObject> copy;
    engine::Ref<engine::SpriteRenderer> own;
    ~HopCleanup() {
        if (auto* c = copy.get()) c->destroy();
        if (auto* r = own.get(); r && !r->destroyRequested()) r->setEnabled(true);
    }
};

}  // namespace

void TimelineMover::JumpChar(float JumpTime) {
    engine::SceneObject* hero = Hero.get();
    if (!hero) return;
    // A hero with neither tag does nothing here, without a warning.
    if (hero->compareTag("Player")) {
        if (auto* player = hero->getComponent<Move2>()) player->_timelineMove = false;
        // onStart looks the body up once; this second try covers a hero that was set or given its
        // body later.
        if (!rb) rb = hero->getComponent<engine::Body2D>();
        if (rb)
            startRoutine(jumpRoutine(JumpTime));
        else
            engine::Log::warning("TimelineMover on '{}': JumpChar needs a Body2D on the hero '{}'",
                                 gameObject().name(), hero->name());
    }
    if (hero->compareTag("NPC")) {
        if (auto* body = hero->getComponent<CharMove>()) body->Jump(JumpTime);
    }
}

// Drives the body by rewriting its gravity scale once per physics step: negative and shrinking
// first, then positive and growing. A JumpTime of 0.2 writes -4, -2, 2, 4 and finally 0. The body
// is fetched again for each write because it may vanish during a wait.
engine::Routine TimelineMover::jumpRoutine(float JumpTime) {
    // Single precision on purpose, and strictly below JumpTime on the way down.
    float t = JumpTime;
    while (t > 0) {
        if (auto* body = rb.get()) body->setGravityScale(-20.0f * t);
        t -= 0.1f;
        co_await engine::nextStep();
    }
    while (t < JumpTime) {
        t += 0.1f;
        if (auto* body = rb.get()) body->setGravityScale(20.0f * t);
        co_await engine::nextStep();
    }
    // The jump ends at gravity scale 0, not at the value the body had before it.
    if (auto* body = rb.get()) body->setGravityScale(0);
}

void TimelineMover::PlayJump(float jumpHeight) {
    if (!Hero) return;
    startRoutine(hopRoutine(jumpHeight));
}

engine::Routine TimelineMover::hopRoutine(float jumpHeight) {
    // Half a second per unit of height: a hop of 2 lasts 1 s. A height of 0 or less skips the
    // loop, and the cleanup runs at once.
    const float duration = 0.5f * jumpHeight;
    engine::SceneObject* hero = Hero.get();
    auto* own = hero ? hero->getComponent<engine::SpriteRenderer>() : nullptr;
    if (!own) {
        engine::Log::warning(
            "TimelineMover на '{}': у героя '{}' нет SpriteRenderer, прыжок не показан",
            gameObject().name(), hero ? hero->name() : std::string());
        co_return;
    }
    engine::SceneObject& copyObject = scene().createObject("JumpSprite", hero);
    copyObject.transform().setLocalPosition({0, 0, 0});
    auto* copy = copyObject.addComponent<engine::SpriteRenderer>();
    // The sprite is taken once, so a swap by SetHeroSprite during the hop does not reach the copy.
    copy->sprite = own->sprite;
    copy->setSharedMaterial(own->sharedMaterial);
    copy->sortingLayerId = own->sortingLayerId;
    copy->sortingOrder = own->sortingOrder;
    copy->spriteSortPoint = own->spriteSortPoint;
    own->setEnabled(false);
    // Must be a named local: it lives in the routine's frame across the waits, while a temporary
    // would show the hero again immediately.
    HopCleanup cleanup{&copyObject, own};

    const engine::Vec3 start = copyObject.transform().localPosition();
    const engine::Vec3 peak = start + engine::Vec3{0, jumpHeight, 0};
    float timer = 0;
    while (timer < duration) {
        float u = timer / duration;
        // A parabola over the hop: 0 at the start, 0.75 at a quarter, 1 halfway, and back to 0 at
        // the end.
        float k = engine::clamp01(4 * u * (1 - u));
        if (auto* c = cleanup.copy.get())
            c->transform().setLocalPosition(start + (peak - start) * k);
        timer += time().frameDeltaTime;
        co_await engine::nextFrame();
    }
}

void TimelineMover::SetHeroSprite(std::shared_ptr<engine::Sprite> newSprite) {
    if (!Hero) return;
    // The routine owns its share of the sprite, which keeps it alive through the wait.
    startRoutine(spriteRoutine(std::move(newSprite)));
}

engine::Routine TimelineMover::spriteRoutine(std::shared_ptr<engine::Sprite> sprite) {
    co_await engine::seconds(0.1);
    // Hero is read after the wait, so the sprite goes to whichever hero is set by then.
    if (Hero)
        if (auto* renderer = Hero->getComponent<engine::SpriteRenderer>())
            renderer->sprite = sprite;
}

}  // namespace game
