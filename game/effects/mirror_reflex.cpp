/*
 * Entry builds a copy for a body that has both a sprite renderer and an animation controller, and
 * files it under the body's collider. Reflex then moves that copy, fades it when asked and drives
 * its controller from the body's.
 */
#include "game/effects/mirror_reflex.h"

#include <cmath>

#include "engine/animation/animation_controller.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/effects/character_copies.h"

namespace game {

void MirrorReFLEX::CopySpriteRenderer(engine::SpriteRenderer& copy,
                                      const engine::SpriteRenderer& source) {
    copy.setSharedMaterial(source.sharedMaterial);
    copy.sprite = source.sprite;
    copy.flipX = true;
    copy.flipY = source.flipY;
    copy.sortingLayerId = source.sortingLayerId;
    copy.sortingOrder = 1;
    copy.spriteSortPoint = engine::SpriteSortPoint::Center;
    copy.maskInteraction = engine::MaskInteraction::VisibleInsideMask;
    copy.color = engine::Color::white();
}

void MirrorReFLEX::onTriggerEnter(engine::Collider& other) {
    if (other.isTrigger() || reflexObjects.contains(other)) return;
    engine::SceneObject& body = other.gameObject();
    const auto* sprite = body.getComponent<engine::SpriteRenderer>();
    const auto* animator = body.getComponent<engine::AnimationController>();
    if (!sprite || !animator) return;

    // Created only once both components are found, so a refused body leaves no stray object
    // behind.
    engine::SceneObject& copy = scene().createObject(body.name() + "Reflex");
    CopySpriteRenderer(*copy.addComponent<engine::SpriteRenderer>(), *sprite);
    auto* own = copy.addComponent<engine::AnimationController>();
    character_copy::copySpriteLibrary(body, copy);
    own->setAsset(animator->asset());
    reflexObjects.insert(other, &copy);
}

void MirrorReFLEX::Reflex(engine::Collider& body, engine::SceneObject& copy) {
    const engine::Vec3 c = body.gameObject().transform().position();
    const engine::Vec3 m = transform().position();
    // With the zone at y 3, a body at y 1 gets its copy at 1 + 2 * 2 = 5, as far above the line as
    // the body is below it.
    const engine::Vec3 at{c.x, c.y + 2 * std::abs(c.y - m.y), 0};
    copy.transform().setPosition(at);

    if (alfaFromDistance)
        if (auto* sprite = copy.getComponent<engine::SpriteRenderer>()) {
            // Without the vertical option the distance runs from the zone to the copy, not to the
            // body. At distance 1, maxDistance 4 and alfaBase 0.25 the alpha is 0.75 - 0.25 = 0.5.
            const float d = alfaFromDistanceOnlyY ? std::abs(c.y - m.y) : engine::distance(m, at);
            alfaBase = engine::clamp01(alfaBase);
            // Not limited: beyond the fade the alpha falls below 0.
            sprite->color.a = (1 - engine::clamp01(d / maxDistance)) - alfaBase;
        }

    const auto* source = body.gameObject().getComponent<engine::AnimationController>();
    auto* own = copy.getComponent<engine::AnimationController>();
    if (!source || !own) return;
    character_copy::followSpeedAndFlags(*source, *own, body.gameObject().compareTag("Player"));
    character_copy::setFacing(*own, -character_copy::facing(*source));
    // Entry gave the copy the body's controller asset, so the body's state hash is valid here too.
    own->play(source->currentStateFullPathHash(0), 0, source->currentStateNormalisedTime(0));
}

}  // namespace game
