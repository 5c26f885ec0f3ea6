/*
 * Gives each character inside a light zone a floor shadow and a wall shadow, both children of the
 * character. Entry creates the pair and files it in two tables under the character's collider;
 * each stay step looks it up again, updates the floor shadow first and then hands the wall shadow
 * to the subclass. Exit or a disable takes the entries out and destroys the copies. Subclasses
 * decide how the wall shadow is placed, how a copy is animated and what happens to the blob on
 * exit.
 */
#include "game/effects/shadow_zone.h"

#include <cmath>

#include "engine/animation/animation_controller.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/effects/character_copies.h"
#include "game/world/trigger_filters.h"

namespace game {

namespace {

/// The sorting orders the copies are made with; the floor shadow's follows its alpha.
constexpr int kFloorOrder = 1;
// Unlike the floor shadow's order, this one is not changed by the updates here.
constexpr int kWallOrder = 13;
/// The faded floor shadow's order is this minus ten times its alpha: the fainter, the higher.
constexpr int kFadeOrderBase = 13;
/// The floor shadow starts this far above the character's feet.
constexpr float kFloorLift = 0.05f;

void setUpShadowRenderer(engine::SpriteRenderer& copy, const engine::SpriteRenderer& character,
                         const engine::SpriteRenderer* primer, engine::MaskInteraction mask,
                         int order) {
    // Never material(): it would give the primer a private copy, and all shadows of the zone
    // are meant to share the primer's one material.
    copy.setSharedMaterial(primer ? primer->sharedMaterial : nullptr);
    // Starts invisible, so a new copy does not flash before its first update. The floor update
    // later writes only the alpha, and only with alfaFromDistance on.
    copy.color = engine::Color::clear();
    // The mask setting is what separates the pair: the floor shadow disappears inside sprite masks
    // and the wall shadow shows only there, so a mask marks where the wall is.
    copy.maskInteraction = mask;
    copy.sprite = character.sprite;
    copy.flipX = character.flipX;
    copy.flipY = character.flipY;
    copy.setSortingLayerName("Default");
    copy.sortingOrder = order;
    copy.spriteSortPoint = engine::SpriteSortPoint::Pivot;
}

}  // namespace

void ShadowZone::CopySpriteRenderer(engine::SpriteRenderer& copy,
                                    const engine::SpriteRenderer& character,
                                    const engine::SpriteRenderer* primerRenderer) const {
    setUpShadowRenderer(copy, character, primerRenderer,
                        engine::MaskInteraction::VisibleOutsideMask, kFloorOrder);
}

void ShadowZone::CopySpriteRendererWall(engine::SpriteRenderer& copy,
                                        const engine::SpriteRenderer& character,
                                        const engine::SpriteRenderer* primerRenderer) const {
    setUpShadowRenderer(copy, character, primerRenderer,
                        engine::MaskInteraction::VisibleInsideMask, kWallOrder);
}

void ShadowZone::onTriggerEnter(engine::Collider& other) {
    if (!trigger_filters::isCharacterBody(other)) return;
    // One collider gets one pair; a repeated entry would otherwise leave the first pair without an
    // owner.
    if (reflexObjects.contains(other) || reflexObjectsWall.contains(other)) return;
    engine::SceneObject& character = other.gameObject();
    const auto* sprite = character.getComponent<engine::SpriteRenderer>();
    const auto* animator = character.getComponent<engine::AnimationController>();
    if (!sprite || !animator) return;  // nothing to copy a shadow from

    const engine::Vec3 c = character.transform().position();
    engine::SceneObject& floor =
        character_copy::makeChildKeepingWorld(character, character.name() + "ReflexShadow");
    engine::SceneObject& wall =
        character_copy::makeChildKeepingWorld(character, character.name() + "ReflexWall");
    // Set once: as a child the floor shadow moves along with the character, and Reflex changes
    // only its rotation and length.
    floor.transform().setPosition({c.x, c.y + kFloorLift, 0});
    wall.transform().setPosition(c);
    CopySpriteRenderer(*floor.addComponent<engine::SpriteRenderer>(), *sprite, primer.get());
    CopySpriteRendererWall(*wall.addComponent<engine::SpriteRenderer>(), *sprite, primer.get());
    auto* floorAnimator = floor.addComponent<engine::AnimationController>();
    auto* wallAnimator = wall.addComponent<engine::AnimationController>();
    character_copy::copySpriteLibrary(character, floor);
    character_copy::copySpriteLibrary(character, wall);
    floorAnimator->setAsset(animator->asset());
    wallAnimator->setAsset(animator->asset());

    // The blob is the character's own child named "Shadow". It is optional, stored as null when
    // absent, and is recoloured but never destroyed by the zone.
    engine::Transform* blob = character.transform().find("Shadow");
    reflexObjects.insert(other, {&floor, blob ? &blob->gameObject() : nullptr});
    reflexObjectsWall.insert(other, &wall);
}

void ShadowZone::onTriggerStay(engine::Collider& other) {
    if (!trigger_filters::isCharacter(other)) return;
    FloorShadow* entry = reflexObjects.find(other);
    if (!entry) return;
    // The floor shadow goes first because a subclass may build the wall shadow on its new rotation
    // and length.
    Reflex(other, entry->shadow.get(), entry->blob.get());
    if (auto* wall = reflexObjectsWall.find(other))
        if (engine::SceneObject* w = wall->get()) ReflexWall(other, *w);
}

void ShadowZone::onTriggerExit(engine::Collider& other) {
    if (!trigger_filters::isCharacter(other)) return;
    // take removes the entry while handing it over, so a second exit of the same collider finds
    // nothing and does nothing.
    if (auto wall = reflexObjectsWall.take(other))
        if (engine::SceneObject* w = wall->get()) w->destroy();
    if (auto entry = reflexObjects.take(other)) {
        if (engine::SceneObject* s = entry->shadow.get()) s->destroy();
        // Called even when there is no blob, so an override has to accept null.
        afterExit(entry->blob.get());
    }
}

// Ends every pair at once without waiting for exits. The blobs are made fully clear here and
// afterExit is not called, so a subclass's exit step does not apply.
void ShadowZone::onDisable() {
    for (auto& [id, wall] : reflexObjectsWall)
        if (engine::SceneObject* w = wall.get()) w->destroy();
    for (auto& [id, entry] : reflexObjects) {
        if (engine::SceneObject* blob = entry.blob.get())
            if (auto* sprite = blob->getComponent<engine::SpriteRenderer>())
                sprite->color = engine::Color::clear();
        if (engine::SceneObject* s = entry.shadow.get()) s->destroy();
    }
    reflexObjectsWall.clear();
    reflexObjects.clear();
}

// Turns and stretches the floor shadow, fades it and the blob when alfaFromDistance is on, and
// animates it in either case.
void ShadowZone::Reflex(engine::Collider& character, engine::SceneObject* shadow,
                        engine::SceneObject* blob) {
    if (!shadow) return;
    engine::SceneObject& owner = character.gameObject();
    const engine::Vec3 z = zonePosition();
    const engine::Vec3 c = owner.transform().position();
    const float range = character_copy::fadeRange(maxDistance);

    engine::Transform& t = shadow->transform();
    t.setRotation(engine::Quat::euler(0, 0, directionAngle(c)));
    // Measured to the shadow's own position, which includes the small lift. k is 1 at the light
    // and 0 from the fade range on, so the length runs from 0.1 to 2; halfway it is 1.05.
    const float k = 1 - engine::clamp01(character_copy::planeDistance(z, t.position()) / range);
    const float length = 2 - 1.9f * k;
    t.setLocalScale({1, length, 1});

    auto* sprite = shadow->getComponent<engine::SpriteRenderer>();
    if (alfaFromDistance && sprite) {
        const float near = 1 - engine::clamp01(fadeDistance(c, c) / range);
        // Called even when the stretch decides the alpha, so alfaBase is stored back clamped in
        // every faded update.
        const float base = clampedAlfaBase();
        // Close to the light the stretch decides, farther out the distance; not limited, so
        // far from the light the alpha falls below 0.
        const float alpha = length < 1 ? length / 2.5f - 0.05f : 0.8f * near - base;
        // Halfway through the range, with alfaBase 0 and the vertical option off, the length 1.05
        // selects the distance branch: 0.8 * 0.5 = 0.4. At length 0.5 the stretch branch gives 0.2
        // - 0.05 = 0.15.
        sprite->color.a = alpha;
        // Alpha 0.4 gives order 13 - 4 = 9; alpha 0 gives 13.
        sprite->sortingOrder = kFadeOrderBase - engine::roundToInt(alpha * 10.0f);
        if (blob)
            if (auto* blobSprite = blob->getComponent<engine::SpriteRenderer>()) {
                // The blob takes the whole colour, not just the alpha, so its own tint is lost.
                blobSprite->color = sprite->color;
                blobSprite->sortingOrder = sprite->sortingOrder;
            }
    }
    animate(owner, *shadow);
}

// The one gate to animateCopy: overrides may rely on both controllers being there.
void ShadowZone::animate(engine::SceneObject& character, engine::SceneObject& copy) {
    const auto* source = character.getComponent<engine::AnimationController>();
    auto* own = copy.getComponent<engine::AnimationController>();
    if (source && own) animateCopy(character, *own);
}

float ShadowZone::clampedAlfaBase() {
    // Written back to the field, so an out-of-range setting is replaced for good at first use.
    alfaBase = engine::clamp01(alfaBase);
    return alfaBase;
}

// The vertical option ignores `from` and always uses the character's height; otherwise the caller
// picks the point to measure to, which may be a copy's position.
float ShadowZone::fadeDistance(engine::Vec3 c, engine::Vec3 from) const {
    const engine::Vec3 z = zonePosition();
    return alfaFromDistanceOnlyY ? std::abs(c.y - z.y) : character_copy::planeDistance(z, from);
}

// The turn that points a copy's up axis away from the light. A character straight above gives 0,
// one to the right -90, one to the left 90 and one straight below -180.
float ShadowZone::directionAngle(engine::Vec3 c) const {
    const engine::Vec3 z = zonePosition();
    return std::atan2(c.y - z.y, c.x - z.x) * 57.29578f - 90;
}

engine::Vec3 ShadowZone::zonePosition() const { return transform().position(); }

}  // namespace game
