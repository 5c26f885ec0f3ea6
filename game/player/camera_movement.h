// CameraMovement: a plain follow camera that approaches its target, kept inside a rectangle,
// with a damped spring and then a share of the remaining way, after every frame's updates.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace game {

class CameraMovement : public engine::Component {
public:
    /// What to follow.
    engine::Ref<engine::SceneObject> target;
    /// Smoothing time of the damped approach, in seconds.
    float followDamping = 0.1f;
    /// Share of the remaining distance covered by the second approach (clamped to 0..1).
    float smoothing = 0;
    /// Upper and lower corners of the rectangle that bounds the followed point.
    engine::Vec2 maxPosition;
    engine::Vec2 minPosition;

    void onLateFrame() override;

    /// The goal for a target at `t`: its x and y inside the rectangle, with the camera's z.
    engine::Vec3 goalFor(engine::Vec3 t, float ownZ) const;

private:
    engine::Vec3 velocity;
};

}  // namespace game
