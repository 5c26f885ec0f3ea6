#include "game/effects/parametr_change.h"

#include <fmt/format.h>

#include "engine/core/math.h"
#include "engine/core/scene_object.h"
#include "engine/layered/look_parameter.h"

namespace game {

void ParametrChange::onStart() {
    currentValue = minDistance;
    Look = gameObject().getComponent<engine::LookParameter>();
}

void ParametrChange::onFrame() {
    engine::SceneObject* other = target.get();
    if (!other) {
        noTarget_.warn(fmt::format("ParametrChange on '{}' has no target; the look factor stays",
                                   gameObject().name()));
        return;
    }
    float d = engine::distance(transform().position(), other->transform().position());
    float t = maxDistance == 0 ? 0.0f : engine::clamp01(d / maxDistance);
    currentValue = minDistance + (maxDistance - minDistance) * t;
    // Without a look parameter the mapping still runs; there is no factor to move.
    if (Look) startRoutine(ChangeFloat(currentValue <= kEnterValue));
}

engine::Routine ParametrChange::ChangeFloat(bool Enter) {
    // Each step re-reads Look, so a destroyed parameter ends the routine.
    for (;;) {
        engine::LookParameter* look = Look.get();
        if (!look) co_return;
        if (Enter ? !(look->factor < kRaisedFactor) : !(look->factor > kLoweredFactor)) co_return;
        float step = kSpeed * time().deltaTime;
        look->factor += Enter ? step : -step;
        co_await engine::endOfFrame();
    }
}

}  // namespace game
