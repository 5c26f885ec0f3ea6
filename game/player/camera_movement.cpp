#include "game/player/camera_movement.h"

#include <algorithm>

#include "engine/core/scene_object.h"

namespace game {

namespace {
// A damping time of 0 would divide by zero in the spring; it is held just above 0 instead.
constexpr float kShortestDamping = 1e-4f;
}  // namespace

engine::Vec3 CameraMovement::goalFor(engine::Vec3 t, float ownZ) const {
    return {engine::clamp(t.x, minPosition.x, maxPosition.x),
            engine::clamp(t.y, minPosition.y, maxPosition.y), ownZ};
}

void CameraMovement::onLateFrame() {
    if (!target) return;
    engine::Transform& self = transform();
    const engine::Vec3 from = self.position();
    const engine::Vec3 targetPos = target->transform().position();
    if (engine::approxEqual(from, targetPos)) return;
    const engine::Vec3 goal = goalFor(targetPos, from.z);
    const float damping = followDamping > kShortestDamping ? followDamping : kShortestDamping;
    engine::Vec3 next = engine::smoothDamp(from, goal, velocity, damping, time().deltaTime);
    next = engine::lerp(next, goal, engine::clamp(smoothing, 0.0f, 1.0f));
    self.setPosition(next);
}

}  // namespace game
