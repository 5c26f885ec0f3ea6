// NPCMover: the patrol of a non-player character — walks the container's visible child along
// its points, back and forth or once, pausing where a point asks for it.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/shared/path_points.h"

namespace game {

class CharMove;

class NPCMover : public engine::Component {
public:
    /// The object walked: the NPC's visible child.
    engine::Ref<engine::SceneObject> Hero;
    /// The path, in the local space of the object carrying the mover.
    std::vector<NPCPath> PathElements;
    /// Walking speed in units per second.
    float MovementSpeed = 1;
    /// Turn at the ends instead of stopping at the last point.
    bool Loop = false;
    /// The patrol runs (the saved NPC state reads and writes it).
    bool _moving = true;
    /// Index of the current target point (saved and restored with the NPC state).
    int TargetPositionIndex = 0;

    /// Sets `_moving`.
    void StartMove(bool move);
    /// Speed 1 when true, 0 when false.
    void MoveTrue(bool MoveTrue);
    /// Sets the walking speed.
    void SpeedChange(float speed);

    /// True while the walk runs toward lower indices.
    bool back() const { return Back; }
    /// True while a pause runs.
    bool waiting() const { return isWaiting; }
    /// The current target in world space.
    engine::Vec3 positionTarget() const { return PositionTarget; }
    /// Recomputes the target from `TargetPositionIndex` (a restored saved state sets the index).
    void retarget() { computeTarget(); }

    void onStart() override;
    void onStep() override;

private:
    void computeTarget();
    void arrive();
    engine::Routine pause(float seconds);

    bool Back = false;
    bool isWaiting = false;
    engine::Vec3 PositionTarget;
    engine::Ref<CharMove> heroCharMove;
    bool noHeroWarned_ = false;
};

}  // namespace game
