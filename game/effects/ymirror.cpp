/*
 * On entry a body's sprite is duplicated into a child object, turned upside down and recorded
 * under the body's collider; after that the update only refreshes the sprite. Being a child, the
 * copy is carried along by the body, so its position is set just once.
 */
#include "game/effects/ymirror.h"

#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/effects/character_copies.h"

namespace game {

namespace {
/// The reflection starts this far above the body's feet.
constexpr float kLift = 0.09f;
}  // namespace

void Ymirror::CopySpriteRenderer(engine::SpriteRenderer& copy,
                                 const engine::SpriteRenderer& source,
                                 const engine::SpriteRenderer* primerRenderer) {
    copy.setSharedMaterial(primerRenderer ? primerRenderer->sharedMaterial : nullptr);
    copy.sprite = source.sprite;
    copy.flipX = source.flipX;
    copy.flipY = true;
    copy.sortingLayerId = source.sortingLayerId;
    // A fixed order, whatever the source has: a sprite at order 5 still gets its copy at -1.
    copy.sortingOrder = -1;
    copy.spriteSortPoint = engine::SpriteSortPoint::Center;
    copy.maskInteraction = engine::MaskInteraction::VisibleInsideMask;
    copy.color = engine::Color::white();
}

void Ymirror::onTriggerEnter(engine::Collider& other) {
    // A repeated entry of a collider already in the table keeps its existing copy, so one collider
    // never has two.
    if (other.isTrigger() || reflexObjects.contains(other)) return;
    engine::SceneObject& body = other.gameObject();
    const auto* sprite = body.getComponent<engine::SpriteRenderer>();
    if (!sprite) return;

    engine::SceneObject& copy =
        character_copy::makeChildKeepingWorld(body, body.name() + "ReflexFloor");
    CopySpriteRenderer(*copy.addComponent<engine::SpriteRenderer>(), *sprite, primer.get());
    const engine::Vec3 b = body.transform().position();
    // Set in world space after the parenting: a body at y 2 gets its copy at y 2.09, and at z 0
    // whatever the body's own z.
    copy.transform().setPosition({b.x, b.y + kLift, 0});
    reflexObjects.insert(other, &copy);
}

void Ymirror::Reflex(engine::Collider& body, engine::SceneObject& copy) {
    // Both renderers are looked up on each call, so if either has been removed the step is
    // skipped.
    const auto* source = body.gameObject().getComponent<engine::SpriteRenderer>();
    auto* own = copy.getComponent<engine::SpriteRenderer>();
    if (source && own) own->sprite = source->sprite;
}

}  // namespace game
