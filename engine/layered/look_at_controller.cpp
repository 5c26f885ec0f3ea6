/*
 * Smooths the direction to a target over time and adds it to the model's parameters through the
 * look parameters on the same object. The smoothed direction persists between frames, while the
 * parameter values restart each frame, so the full contribution is added again every time.
 */
#include "engine/layered/look_at_controller.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/layered/layered_model.h"
#include "engine/layered/look_parameter.h"

namespace engine {

void LookAtController::onEnable() {
    smoothed_ = {};
}

void LookAtController::onLateFrame() {
    auto* model = gameObject().getComponent<LayeredModel>();
    if (!model) {
        if (!warnedNoModel_)
            Log::warning("LookAtController on '{}' has no LayeredModel beside it; it turns nothing",
                         gameObject().name());
        warnedNoModel_ = true;
        return;
    }
    Vec2 goal;
    if (SceneObject* t = target.get()) {
        Vec3 local = transform().inverseTransformPoint(t->transform().position());
        goal = {local.x, local.y};
        float length = goal.magnitude();
        // A target at (3, 4) gives (0.6, 0.8), while one nearer than 1 keeps its length and turns
        // the model less.
        if (length > 1) goal = goal * (1.0f / length);
    }
    float dt = time().deltaTime;
    // Exponential decay makes the pace independent of frame rate: two steps of half the time leave
    // the same remainder as one full step. The test also avoids dividing by zero.
    float follow = damping > 0 ? 1.0f - std::exp(-dt / damping) : 1.0f;
    smoothed_ = smoothed_ + (goal - smoothed_) * follow;
    for (LookParameter* p : gameObject().getComponents<LookParameter>()) {
        if (!p->enabled()) continue;
        float along = p->axis == LookAxis::X ? smoothed_.x : smoothed_.y;
        model->addParameter(p->parameterId, along * p->factor);
    }
}

}  // namespace engine
