// Ymirror: the floor reflection. Every body inside gets a sprite copy flipped in y, attached to
// it just above its feet, drawn one order below on the body's sorting layer, whose sprite
// follows the body's sprite.
#pragma once

#include "engine/core/object.h"
#include "game/effects/body_copy_zone.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// Takes any solid collider whose object carries a sprite renderer. Only the sprite follows
/// the body, from the step after a change on; flips, order and placement stay as made. A
/// disable changes nothing; when the zone is destroyed it destroys the copies it still holds.
class Ymirror : public BodyCopyZone {
public:
    /// Its shared material is given to every copy (none when unset).
    engine::Ref<engine::SpriteRenderer> primer;

    /// The copy's renderer: primer's material, the source's sprite and flip X, flip Y on,
    /// order -1, centre sort point, visible inside masks, opaque white.
    void CopySpriteRenderer(engine::SpriteRenderer& copy, const engine::SpriteRenderer& source,
                            const engine::SpriteRenderer* primerRenderer);
    /// The per-step update: the copy shows the body's current sprite.
    void Reflex(engine::Collider& body, engine::SceneObject& copy) override;

    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
