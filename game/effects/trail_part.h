// Fading copies of a sprite ("<name> trail part"), left behind by the glitch effects and the
// afterimage trail.
#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
struct Time;
}  // namespace engine

namespace game::trail_part {

/// Makes the copy object of `source` ("<name> trail part", at the scene's top level) with a
/// new sprite renderer in its default state (default material, opaque white).
engine::SpriteRenderer& make(const engine::SpriteRenderer& source);

/// Gives a copy the source's sprite, flips, sorting layer (id, then name), sorting order and
/// sort point: what every trail copy shares with its sprite.
void copyLook(engine::SpriteRenderer& copy, const engine::SpriteRenderer& source);

/// Places a copy at `position` with the world rotation of `source` and its world scale as the
/// copy's local scale.
void place(engine::SceneObject& copy, engine::Vec3 position, const engine::SceneObject& source);

/// The fade of one copy: its first step runs at once (in the caller's phase, with its time
/// step), the others at each end of frame; alpha falls by 1 / `lifeTime` per second and the
/// copy is destroyed at the first step that finds its alpha at or below 0. A `lifeTime` at or
/// below 0 empties the alpha in one step. However the routine ends (also when its owner's
/// object is deactivated or destroyed), the copy goes with it, so none is left half-visible.
engine::Routine fade(const engine::Time& time, engine::Ref<engine::SpriteRenderer> copy,
                     float lifeTime);

}  // namespace game::trail_part
