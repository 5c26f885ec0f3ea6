#include "game/effects/hide_show.h"

#include "engine/core/math.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"

namespace game {

namespace {
/// Alpha change per second of frame time.
constexpr float kFadeRate = 4;
}  // namespace

void HideShow::onStart() { Sprite = getComponent<engine::SpriteRenderer>(); }

void HideShow::Hide() { startRoutine(ShowHide(true)); }

void HideShow::Show() { startRoutine(ShowHide(false)); }

engine::Routine HideShow::ShowHide(bool Enter) {
    engine::Ref<engine::SpriteRenderer> sprite = Sprite;
    if (!sprite) co_return;
    engine::Color c = sprite->color;
    const float target = Enter ? 1.0f : 0.0f;
    while (Enter ? c.a < 1 : c.a > 0) {
        c.a = engine::moveTowards(c.a, target, kFadeRate * time().deltaTime);
        if (auto* s = sprite.get()) s->color = c;
        co_await engine::nextFrame();
    }
}

}  // namespace game
