// GPTReflex: the general mirror. Every body inside gets a copy of its whole sprite hierarchy,
// mirrored across the zone's local X axis, that follows the body's sprites, part placement and
// animation every physics step and may fade with distance.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/effects/collider_table.h"

namespace engine {
class AnimationController;
class SceneObject;
class SpriteLibrary;
class SpriteRenderer;
class SpriteResolver;
class Transform;
}  // namespace engine

namespace game {

/// Takes any solid collider (sensors are ignored). The copies live under one container, the
/// zone's child "<zone>_Reflexes"; each copy root has world scale 1 whatever the zone's scale,
/// and the body's own part sits at the root's origin. A disable destroys every copy and the
/// container; the container is made again when the zone is enabled or a body enters while
/// there is none. Bodies inside at a disable get copies again only on a new entry.
class GPTReflex : public engine::Component {
public:
    /// What the zone made for one body.
    struct ReflexData {
        /// The copy's top object, under the container.
        engine::Ref<engine::SceneObject> root;
        /// The copy's controller (on the root), or none.
        engine::Ref<engine::AnimationController> reflexAnimator;
        /// The body's own controller, or none.
        engine::Ref<engine::AnimationController> sourceAnimator;
        /// Source renderer and its copy, in hierarchy order.
        std::vector<std::pair<engine::Ref<engine::SpriteRenderer>,
                              engine::Ref<engine::SpriteRenderer>>>
            spritePairs;
        engine::Ref<engine::SpriteLibrary> srcLib;
        engine::Ref<engine::SpriteLibrary> dstLib;
        engine::Ref<engine::SpriteResolver> srcResolver;
        engine::Ref<engine::SpriteResolver> dstResolver;
    };

    /// The copies' alpha follows the body's distance.
    bool alfaFromDistance = false;
    /// The fade distance is the body's distance from the zone's local X axis.
    bool alfaFromDistanceOnlyY = false;
    /// Distance at which the fade reaches alpha 0; below 0.0001 counts as 0.0001.
    float maxDistance = 5;
    /// Alpha subtracted after the distance term, clamped to 0..1 when used (the field keeps
    /// what the scene set).
    float alfaBase = 0;

    ColliderTable<ReflexData> reflexObjects;
    engine::Ref<engine::SceneObject> reflexContainer;

    /// Copies part `source` and everything below it under `parent`, recording sprite pairs and
    /// the last library and resolver made.
    void CloneSpriteHierarchy(engine::Transform& source, engine::Transform& parent,
                              ReflexData& record);
    /// Sprite, flips (Y inverted), colour, sorting layer and order (one below) from each source.
    void SyncSpritesImmediate(ReflexData& record);
    /// A part copy's renderer from its source's, visible inside masks.
    void CopySpriteRenderer(engine::SpriteRenderer& copy, const engine::SpriteRenderer& source);

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    engine::SceneObject& container();
    /// Gives the root world scale (1, 1, 1) under the container.
    void unscaleRoot(engine::SceneObject& root);
    void followAnimation(engine::Collider& body, ReflexData& record);
};

}  // namespace game
