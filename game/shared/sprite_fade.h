// The alpha fade of one sprite that room fades and covers share: 4 alpha units per second of
// frame time, one pass per rendered frame.
#pragma once

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class SpriteRenderer;
struct Time;
}  // namespace engine

namespace game {

/// Takes the sprite's colour once, then moves its alpha toward 1 (`in`) or 0 by 4 x the
/// frame's time step per pass (landing on the target), writing that colour each pass: the
/// first pass at once, in the caller's phase, then one per frame; it ends at the first pass
/// that finds the target reached (at once when it already is, without writing). The red, green
/// and blue written are those taken at the start, so two fades on one sprite each write their
/// own. A sprite gone meanwhile is no longer written; an absent one ends the fade at once.
engine::Routine fadeSpriteAlpha(const engine::Time& time, engine::Ref<engine::SpriteRenderer> sprite,
                                bool in);

}  // namespace game
