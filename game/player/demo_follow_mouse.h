// DemoFollowMouse: an object that follows the pointer, kept inside a boundary collider.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class Collider;
}

namespace game {

class DemoFollowMouse : public engine::Component {
public:
    /// The area the object stays within: a box, capsule or circle collider; none = anywhere.
    engine::Ref<engine::Collider> boundaryCollider;
    /// Follow without a press; when false, only while the pointer is pressed.
    bool followAlways = true;

    /// Placement: on the boundary's object, else under the pointer (own depth kept).
    void onCreate() override;
    void onFrame() override;

    /// Replaces the boundary (scene events call it).
    void ChangeCol(engine::Collider* newCol);
    /// `point` kept inside `collider`: boxes and capsules by their world bounds, circles by
    /// their radius around the bounds' centre; anything else (or none) unchanged, with a warning.
    engine::Vec2 ClampToCollider(engine::Vec2 point, const engine::Collider* collider) const;
    /// The pointer's world point on the main camera, when there is a camera, a pointer, and
    /// (unless following always) a press.
    bool TryGetPointerWorldPosition(engine::Vec3& worldPosition) const;
    /// The pointer's (or a pressed primary touch's) world point; (0, 0) without a main camera.
    engine::Vec2 GetPointerPosition() const;
};

}  // namespace game
