// MirrorFix: while a hero or NPC is inside, its sprite is drawn only outside sprite masks (so a
// mirror's mask does not show it twice); on leaving, its mask interaction is switched off.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

/// Reacts to every collider of an object tagged "Player" or "NPC", sensors included, and keeps
/// no per-body state: with two colliders of one body inside, the first to leave switches the
/// interaction off.
class MirrorFix : public engine::Component {
public:
    /// The sprite renderer of the last body that entered or left (none when it had none).
    engine::Ref<engine::SpriteRenderer> chars;

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
};

}  // namespace game
