/*
 * Starts sprite alpha fades as routines on the renderer taken at start, so a Hide or Show before
 * onStart has no sprite to fade.
 */
#include "game/effects/hide_show.h"

#include "engine/core/scene_object.h"
#include "engine/render/sprite_renderer.h"
#include "game/shared/sprite_fade.h"

namespace game {

void HideShow::onStart() { Sprite = getComponent<engine::SpriteRenderer>(); }

void HideShow::Hide() { startRoutine(ShowHide(true)); }

void HideShow::Show() { startRoutine(ShowHide(false)); }

engine::Routine HideShow::ShowHide(bool Enter) { return fadeSpriteAlpha(time(), Sprite, Enter); }

}  // namespace game
