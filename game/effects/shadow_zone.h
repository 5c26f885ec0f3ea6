// ShadowZone: what both light-zone shadow components share. The zone's own position acts as a
// light: every character inside gets a floor shadow and a wall shadow, two black sprite copies
// made on entry, updated every physics step and destroyed on exit.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/effects/collider_table.h"

namespace engine {
class AnimationController;
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// The characters are solid colliders on objects tagged "Player" or "NPC" that carry a sprite
/// renderer and an animation controller; the hero's sensor is ignored. Stay notifications come
/// on the entry step too, so the copies are placed at once. Trigger notifications reach the
/// zone while it is disabled, so a character entering then still gets copies; characters
/// inside when the zone is disabled get copies again only on a new entry.
///
/// The blob (the character's direct child "Shadow") is borrowed: with `alfaFromDistance` it
/// takes the floor shadow's colour and sorting order; the disable clears it to transparent.
class ShadowZone : public engine::Component {
public:
    /// What the zone keeps of a character: its floor shadow and its blob (none without one).
    struct FloorShadow {
        engine::Ref<engine::SceneObject> shadow;
        engine::Ref<engine::SceneObject> blob;
    };

    /// The floor shadow's alpha (and with it the blob and the wall shadow) follows distance;
    /// when clear both shadows stay transparent.
    bool alfaFromDistance = false;
    /// The fade distance is measured along y only.
    bool alfaFromDistanceOnlyY = false;
    /// Distance at which stretch and fade saturate; 0 or less counts as 0.0001.
    float maxDistance = 0;
    /// Alpha subtracted after the distance term; clamped to 0..1 and stored back when used.
    float alfaBase = 0;
    /// Its shared material is given to every copy (none when unset).
    engine::Ref<engine::SpriteRenderer> primer;

    ColliderTable<FloorShadow> reflexObjects;
    ColliderTable<engine::Ref<engine::SceneObject>> reflexObjectsWall;

    /// Sets up a floor shadow's renderer: black and transparent, visible outside masks, order 1.
    void CopySpriteRenderer(engine::SpriteRenderer& copy, const engine::SpriteRenderer& character,
                            const engine::SpriteRenderer* primerRenderer) const;
    /// Sets up a wall shadow's renderer: black and transparent, visible inside masks, order 13.
    void CopySpriteRendererWall(engine::SpriteRenderer& copy,
                                const engine::SpriteRenderer& character,
                                const engine::SpriteRenderer* primerRenderer) const;
    /// The floor shadow's update: direction, stretch, fade with the blob, animation.
    void Reflex(engine::Collider& character, engine::SceneObject* shadow,
                engine::SceneObject* blob);
    /// The wall shadow's update; relies on Reflex having run for the character in this step.
    virtual void ReflexWall(engine::Collider& character, engine::SceneObject& wall) = 0;

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    void onDisable() override;

protected:
    /// Drives a copy's animation controller from the character's.
    virtual void animateCopy(engine::SceneObject& character,
                             engine::AnimationController& copy) = 0;
    /// After the exit removed a character's copies (the blob is handed over, maybe none).
    virtual void afterExit(engine::SceneObject* /*blob*/) {}

    /// `alfaBase` clamped to 0..1, stored back.
    float clampedAlfaBase();
    /// The fade's distance of a character at `c`: along y only, or over the plane to `from`.
    float fadeDistance(engine::Vec3 c, engine::Vec3 from) const;
    /// Degrees about z that turn a shadow's up axis from the zone through `c`.
    float directionAngle(engine::Vec3 c) const;
    engine::Vec3 zonePosition() const;

    /// Drives a copy's animation when both the copy and the character have a controller.
    void animate(engine::SceneObject& character, engine::SceneObject& copy);
};

}  // namespace game
