/*
 * Makes a character's sprite draw only outside sprite masks from the moment its collider enters
 * the zone, and lifts the masking on exit.
 */
#include "game/effects/mirror_fix.h"

#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/world/trigger_filters.h"

namespace game {

void MirrorFix::onTriggerEnter(engine::Collider& other) {
    chars = other.gameObject().getComponent<engine::SpriteRenderer>();
    if (chars && trigger_filters::isCharacter(other))
        chars->maskInteraction = engine::MaskInteraction::VisibleOutsideMask;
}

void MirrorFix::onTriggerExit(engine::Collider& other) {
    // Looked up again because chars holds only the latest collider's renderer, which may belong to
    // another body.
    chars = other.gameObject().getComponent<engine::SpriteRenderer>();
    if (chars && trigger_filters::isCharacter(other))
        chars->maskInteraction = engine::MaskInteraction::None;
}

}  // namespace game
