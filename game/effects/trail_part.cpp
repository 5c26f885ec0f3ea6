/*
 * Builds sprite copies and ends them: make creates the bare object, copyLook and place dress it
 * from the source, and fade then controls its life up to its destruction. The values are taken
 * once, so a copy keeps its look and place when the source later changes its sprite or moves.
 */
#include "game/effects/trail_part.h"

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"

namespace game::trail_part {

namespace {

/// Destroys the copy when the fade's frame goes, whether the fade ran out or was ended early.
struct CopyDestroyer {
    engine::Ref<engine::SceneObject> copy;
    ~CopyDestroyer() {
        if (auto* o = copy.get()) o->destroy();
    }
};

}  // namespace

engine::SpriteRenderer& make(const engine::SpriteRenderer& source) {
    engine::SceneObject& object = source.scene().createObject(source.gameObject().name() + " trail part");
    return *object.addComponent<engine::SpriteRenderer>();
}

void copyLook(engine::SpriteRenderer& copy, const engine::SpriteRenderer& source) {
    copy.sprite = source.sprite;
    copy.flipX = source.flipX;
    copy.flipY = source.flipY;
    copy.sortingLayerId = source.sortingLayerId;
    copy.setSortingLayerName(source.sortingLayerName());
    copy.sortingOrder = source.sortingOrder;
    copy.spriteSortPoint = source.spriteSortPoint;
}

void place(engine::SceneObject& copy, engine::Vec3 position, const engine::SceneObject& source) {
    engine::Transform& t = copy.transform();
    t.setPosition(position);
    t.setRotation(source.transform().rotation());
    // A copy from make has no parent, so its local scale is also its world scale.
    t.setLocalScale(source.transform().lossyScale());
}

engine::Routine fade(const engine::Time& time, engine::Ref<engine::SpriteRenderer> copy,
                     float lifeTime) {
    // Held in the routine's frame from before the first wait, so ending the routine at any wait
    // still destroys the copy. It refers to the object, not the renderer, and so works even if the
    // renderer goes first.
    CopyDestroyer destroyer{copy ? engine::Ref<engine::SceneObject>(&copy->gameObject())
                                 : engine::Ref<engine::SceneObject>()};
    // Read once, as the fade starts; a life at or below 0 would divide by zero or brighten.
    const bool instant = !(lifeTime > 0);
    // A lifeTime of 0.2 gives a speed of 5: with steps of 0.02 s, alpha falls by 0.1 a step.
    const float speed = instant ? 0.0f : 1.0f / lifeTime;
    while (auto* renderer = copy.get()) {
        // Tested before the subtraction, so a copy whose alpha has just run out lasts until the
        // next step.
        if (!(renderer->color.a > 0)) co_return;
        renderer->color.a = instant ? 0.0f : renderer->color.a - speed * time.deltaTime;
        co_await engine::endOfFrame();
    }
}

}  // namespace game::trail_part
