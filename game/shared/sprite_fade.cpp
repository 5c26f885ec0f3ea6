/*
 * Steps a sprite's alpha toward 0 or 1 in a coroutine that waits for the next frame after each
 * step.
 */
#include "game/shared/sprite_fade.h"

#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"

namespace game {

namespace {
/// Alpha change per second of frame time.
constexpr float kFadeRate = 4;
}  // namespace

// `time` is held by reference across frames, so it must outlive the routine.
engine::Routine fadeSpriteAlpha(const engine::Time& time, engine::Ref<engine::SpriteRenderer> sprite,
                                bool in) {
    if (!sprite) co_return;
    engine::Color color = sprite->color;
    const float end = in ? 1.0f : 0.0f;
    while (in ? color.a < 1 : color.a > 0) {
        // With 0.1 s frames alpha goes 0, 0.4, 0.8, 1; the last step is clamped.
        color.a = engine::moveTowards(color.a, end, kFadeRate * time.deltaTime);
        if (auto* s = sprite.get()) s->color = color;
        co_await engine::nextFrame();
    }
}

}  // namespace game
