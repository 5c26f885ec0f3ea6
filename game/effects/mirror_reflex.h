// MirrorReFLEX: the wall mirror. Every body inside gets one sprite copy at the scene's top
// level, flipped in x and placed above the mirror line, whose own controller keeps in step
// with the body's, with an optional fade by distance.
#pragma once

#include "engine/core/object.h"
#include "game/effects/body_copy_zone.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// Takes any solid collider whose object carries a sprite renderer and an animation
/// controller. A disable changes nothing (the copies stay until their bodies leave); when the
/// zone is destroyed it destroys the copies it still holds, since no exit will come for them.
class MirrorReFLEX : public BodyCopyZone {
public:
    /// The copies' alpha follows the body's distance.
    bool alfaFromDistance = false;
    /// The fade distance is the vertical distance from the zone.
    bool alfaFromDistanceOnlyY = false;
    /// Distance at which the fade reaches 1 - alfaBase below full; used as given.
    float maxDistance = 0;
    /// Alpha subtracted after the distance term; clamped to 0..1 and stored back when used.
    float alfaBase = 0;

    /// The copy's renderer: the source's material and sprite, flip X on, order 1, centre sort
    /// point, visible inside masks, opaque white.
    void CopySpriteRenderer(engine::SpriteRenderer& copy, const engine::SpriteRenderer& source);
    /// The per-step update of body `body`'s copy: placement, fade, animation.
    void Reflex(engine::Collider& body, engine::SceneObject& copy) override;

    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
