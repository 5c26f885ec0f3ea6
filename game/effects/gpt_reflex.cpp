/*
 * Keeps one mirrored copy for each solid collider in the zone. Entry clones the body's sprite
 * hierarchy under a root in the shared container and stores the source and copy pairs in
 * reflexObjects. Each stay step moves the root, then refreshes sprites, part placement and
 * animation from the live body; exit or disable destroys the copy. Sources and copies are held
 * through Refs and tested before use, since either can go away on its own.
 */
#include "game/effects/gpt_reflex.h"

#include <cmath>

#include "engine/animation/animation_controller.h"
#include "engine/animation/sprite_library.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/effects/character_copies.h"

namespace game {

namespace {

/// 1 / s per axis, 0 for a collapsed axis.
engine::Vec3 inverseScale(engine::Vec3 s) {
    // A scale of (2, 4, 0) gives (0.5, 0.25, 0); the zero test avoids a division that would put
    // infinity into the root's scale.
    auto inv = [](float v) { return v != 0 ? 1 / v : 0.0f; };
    return {inv(s.x), inv(s.y), inv(s.z)};
}

/// Sprite, flips with Y inverted, sorting layer and the order one below the source.
void mirrorSprite(engine::SpriteRenderer& copy, const engine::SpriteRenderer& source) {
    copy.sprite = source.sprite;
    copy.flipX = source.flipX;
    copy.flipY = !source.flipY;
    copy.sortingLayerId = source.sortingLayerId;
    copy.sortingOrder = source.sortingOrder - 1;
}

}  // namespace

void GPTReflex::onCreate() { container(); }

void GPTReflex::onEnable() { container(); }

// Returns the live container or makes one, so onCreate, onEnable and an entry can call it in any
// order without a duplicate. One already marked for destruction counts as missing, because a copy
// placed under it would go with it.
engine::SceneObject& GPTReflex::container() {
    engine::SceneObject* c = reflexContainer.get();
    if (c && !c->destroyRequested()) return *c;
    // Under the zone at its origin: local position zero, no rotation, unit scale.
    engine::SceneObject& made = scene().createObject(gameObject().name() + "_Reflexes", &gameObject());
    reflexContainer = &made;
    return made;
}

// Needs a live reflexContainer: entry gets one from container() first, and stay tests the Ref.
// Under a container of world scale 2 the root gets local scale 0.5, and 2 x 0.5 = 1.
void GPTReflex::unscaleRoot(engine::SceneObject& root) {
    root.transform().setLocalScale(inverseScale(reflexContainer->transform().lossyScale()));
}

void GPTReflex::CopySpriteRenderer(engine::SpriteRenderer& copy,
                                   const engine::SpriteRenderer& source) {
    // The source's material itself, never material(): that would make a private copy.
    copy.setSharedMaterial(source.sharedMaterial);
    copy.sprite = source.sprite;
    // Flips and order are still the source's own here; SyncSpritesImmediate inverts Y and lowers
    // the order before the entry ends.
    copy.flipX = source.flipX;
    copy.flipY = source.flipY;
    copy.sortingLayerId = source.sortingLayerId;
    copy.sortingOrder = source.sortingOrder;
    copy.spriteSortPoint = source.spriteSortPoint;
    copy.maskInteraction = engine::MaskInteraction::VisibleInsideMask;
    copy.color = source.color;
}

void GPTReflex::CloneSpriteHierarchy(engine::Transform& source, engine::Transform& parent,
                                     ReflexData& record) {
    engine::SceneObject& from = source.gameObject();
    engine::SceneObject& part = scene().createObject(from.name(), &parent.gameObject());
    engine::Transform& t = part.transform();
    t.setLocalPosition(source.localPosition());
    t.setLocalRotation(source.localRotation());
    t.setLocalScale(source.localScale());

    if (auto* sprite = from.getComponent<engine::SpriteRenderer>()) {
        auto* copy = part.addComponent<engine::SpriteRenderer>();
        CopySpriteRenderer(*copy, *sprite);
        copy->sprite = sprite->sprite;
        record.spritePairs.emplace_back(sprite, copy);
    }
    if (auto* library = from.getComponent<engine::SpriteLibrary>()) {
        auto* copy = part.addComponent<engine::SpriteLibrary>();
        copy->setAsset(library->asset());
        record.dstLib = copy;
    }
    if (auto* resolver = from.getComponent<engine::SpriteResolver>()) {
        auto* copy = part.addComponent<engine::SpriteResolver>();
        copy->setCategoryAndLabel(resolver->category(), resolver->label());
        record.dstResolver = copy;
    }
    // The count is read again each time: a part's hooks may change the hierarchy. A part
    // whose destruction is pending would leave a frozen copy behind, so it is not copied.
    for (int i = 0; i < source.childCount(); ++i)
        if (!source.child(i)->gameObject().destroyRequested())
            CloneSpriteHierarchy(*source.child(i), t, record);
}

void GPTReflex::SyncSpritesImmediate(ReflexData& record) {
    for (auto& [source, copy] : record.spritePairs) {
        if (!source || !copy) continue;
        mirrorSprite(*copy, *source);
        copy->color = source->color;
    }
}

// The table is keyed by collider, so a body with two solid colliders gets two copies, while a
// repeated entry of the same collider is ignored.
void GPTReflex::onTriggerEnter(engine::Collider& other) {
    if (other.isTrigger() || reflexObjects.contains(other)) return;
    engine::SceneObject& body = other.gameObject();
    engine::SceneObject& root = scene().createObject(body.name() + "_Reflex", &container());
    unscaleRoot(root);
    ReflexData record;
    record.root = &root;
    CloneSpriteHierarchy(body.transform(), root.transform(), record);
    // The body's own part stays at the root's origin: the root already stands at the body's
    // mirrored place, so the part's local position would count it twice.
    if (root.transform().childCount() > 0)
        root.transform().child(0)->setLocalPosition({});

    record.sourceAnimator = body.getComponent<engine::AnimationController>();
    // The clone leaves controllers out, so the root gets its own here. A body controller without
    // an asset is not copied, and followAnimation then returns early.
    if (auto* source = record.sourceAnimator.get(); source && source->asset()) {
        auto* copy = root.addComponent<engine::AnimationController>();
        copy->setAsset(source->asset());
        copy->setUpdateMode(source->updateMode());
        record.reflexAnimator = copy;
    }
    record.srcLib = body.getComponentInChildren<engine::SpriteLibrary>();
    record.srcResolver = body.getComponentInChildren<engine::SpriteResolver>();
    if (auto* library = record.srcLib.get()) {
        // When the body has a library, the first library and resolver found under the root replace
        // the last ones the clone recorded.
        record.dstLib = root.getComponentInChildren<engine::SpriteLibrary>();
        if (auto* copy = record.dstLib.get()) copy->setAsset(library->asset());
        record.dstResolver = root.getComponentInChildren<engine::SpriteResolver>();
    }
    // The sync works on the stored record that insert returns; the local one has been moved from
    // and must not be used after this.
    SyncSpritesImmediate(reflexObjects.insert(other, std::move(record)));
}

void GPTReflex::onTriggerStay(engine::Collider& other) {
    if (other.isTrigger()) return;
    ReflexData* record = reflexObjects.find(other);
    if (!record) return;
    engine::SceneObject* root = record->root.get();
    if (!root) return;
    engine::SceneObject& body = other.gameObject();
    const engine::Transform& zone = transform();

    // Mirrored across the zone's local X axis.
    const engine::Vec3 l = zone.inverseTransformPoint(body.transform().position());
    // A body at local (2, 1.5, 0) puts the root at local (2, -1.5, 0).
    root->transform().setPosition(zone.transformPoint({l.x, -l.y, l.z}));
    root->transform().setRotation(zone.rotation());
    // Repeated each step so that a zone changing its scale does not resize its copies.
    if (reflexContainer) unscaleRoot(*root);

    if (alfaFromDistance) {
        const float d = alfaFromDistanceOnlyY
                            ? std::abs(l.y)
                            : engine::distance(zone.position(), root->transform().position());
        // With maxDistance 5, d 2 and alfaBase 0.1 this is 1 - 0.4 - 0.1 = 0.5. The result
        // replaces the source's alpha instead of multiplying it. With alfaFromDistance off, copies
        // keep the colour taken on entry.
        const float alpha =
            engine::clamp01(1 - engine::clamp01(d / character_copy::fadeRange(maxDistance)) -
                            engine::clamp01(alfaBase));
        for (auto& [source, copy] : record->spritePairs)
            if (source && copy) copy->color = {source->color.r, source->color.g, source->color.b, alpha};
    }
    // Covers the parts that had a renderer on entry; other parts keep their entry placement, and
    // parts added to the body later have no copy.
    for (auto& [source, copy] : record->spritePairs) {
        if (!source || !copy) continue;
        mirrorSprite(*copy, *source);
        const engine::Transform& from = source->transform();
        engine::Transform& to = copy->transform();
        const bool bodyPart = &source->gameObject() == &body;
        to.setLocalPosition(bodyPart ? engine::Vec3{} : from.localPosition());
        to.setLocalRotation(from.localRotation());
        to.setLocalScale(from.localScale());
    }
    followAnimation(other, *record);
}

void GPTReflex::followAnimation(engine::Collider& body, ReflexData& record) {
    const auto* source = record.sourceAnimator.get();
    auto* copy = record.reflexAnimator.get();
    if (!source || !copy) return;
    character_copy::followSpeedAndFlags(*source, *copy, body.gameObject().compareTag("Player"));
    character_copy::setFacing(*copy, -character_copy::facing(*source));
    // Follows layer 0 only. Wrapping drops the finished loops, so a time of 2.3 becomes 0.3;
    // setting it every step keeps the copy from drifting away from the body.
    copy->play(source->currentStateFullPathHash(0), 0,
               engine::repeat(source->currentStateNormalisedTime(0), 1));
}

void GPTReflex::onTriggerExit(engine::Collider& other) {
    if (other.isTrigger()) return;
    if (auto record = reflexObjects.take(other))
        if (engine::SceneObject* root = record->root.get()) root->destroy();
}

void GPTReflex::onDisable() {
    for (auto& [id, record] : reflexObjects)
        if (engine::SceneObject* root = record.root.get()) root->destroy();
    // Without the clear, a collider entering after the zone is enabled again would still be found
    // in the table and get no copy.
    reflexObjects.clear();
    if (engine::SceneObject* c = reflexContainer.get()) c->destroy();
    reflexContainer.reset();
}

}  // namespace game
