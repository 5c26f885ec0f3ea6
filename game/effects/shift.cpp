/*
 * Each frame measures how far the object is from where the last copy was left and, once that is
 * far enough, has the trail_part helpers build, dress and place a copy, whose fade then runs as a
 * routine of this component.
 */
#include "game/effects/shift.h"

#include "engine/core/scene_object.h"
#include "engine/render/sprite_renderer.h"
#include "game/effects/trail_part.h"

namespace game {

void Shift::onStart() { baseRenderer = getComponent<engine::SpriteRenderer>(); }

void Shift::Activate(bool shouldActivate) {
    isActive = shouldActivate;
    // Without this, ground covered while the trail was off would count and leave a copy on the
    // first frame.
    if (shouldActivate) previousPos = transform().position();
}

void Shift::onFrame() {
    if (!isActive || !baseRenderer) return;
    const engine::Vec3 at = transform().position();
    // An interval of 5 needs a move of more than 0.5. A long jump within one frame leaves a single
    // copy, at its end.
    if (engine::distance(previousPos, at) > interval / 10) {
        SpawnTrailPart();
        previousPos = at;
    }
}

void Shift::SpawnTrailPart() {
    engine::SpriteRenderer* sprite = baseRenderer.get();
    if (!sprite) return;
    engine::SpriteRenderer& copy = trail_part::make(*sprite);
    CopySpriteRenderer(copy, *sprite);
    trail_part::place(copy.gameObject(), transform().position(), gameObject());
    startRoutine(FadeTrailPart(&copy));
}

void Shift::CopySpriteRenderer(engine::SpriteRenderer& copy, const engine::SpriteRenderer& source) {
    trail_part::copyLook(copy, source);
}

engine::Routine Shift::FadeTrailPart(engine::Ref<engine::SpriteRenderer> trailPartRenderer) {
    return trail_part::fade(time(), std::move(trailPartRenderer), lifeTime);
}

}  // namespace game
