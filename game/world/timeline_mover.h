// TimelineMover: the cut-scene path mover — walks its hero (the player, an NPC body or a UI
// marker) along its points when told to start at a point; points stop the walk and send "go"
// to a waiting conversation. Also carries the hero effects (gravity jump, drawn hop, sprite swap).
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/shared/path_points.h"

namespace engine {
class Body2D;
class Sprite;
}  // namespace engine

namespace game {

class TimelineMover : public engine::Component {
public:
    /// The object walked (the rhythm game places its notes at it).
    engine::Ref<engine::SceneObject> Hero;
    /// The path, in the local space of the object carrying the mover.
    std::vector<TimelinePath> PathElements;
    /// The configured speed, units per second (taken into use when the mover starts).
    float MovementSpeeds = 1;
    /// Turn at the ends instead of stopping.
    bool Loop = false;
    /// The walk runs.
    bool _moving = false;
    /// Put the hero on each target at once instead of walking.
    bool InstaMove = false;
    /// Index of the current target point; runs one past either end before the walk turns.
    int TargetPositionIndex = 0;

    /// Starts or restarts the walk at point `Index`. An index outside the path, or no Hero,
    /// is a warning and changes nothing.
    void StartIndexPos(int Index);
    /// Speed in use = MovementSpeeds when true, 0 when false.
    void MoveTrue(bool MoveTrue);
    /// Sets the speed in use.
    void ChangeSpeed(float Speed);
    /// Sets Loop.
    void SetLoop(bool Looper);
    /// World position of the current point; outside the path a warning and the mover's own
    /// position.
    engine::Vec3 GetSpawnPosition();

    /// Scripted jump of the hero by gravity ("Player": this mover's passes; "NPC": its CharMove).
    void JumpChar(float JumpTime);
    /// Drawn hop: a copy of the hero's sprite rises `jumpHeight` and falls back while the hero's
    /// own renderer is hidden.
    void PlayJump(float jumpHeight);
    /// The hero shows `newSprite` 0.1 s of game time later.
    void SetHeroSprite(std::shared_ptr<engine::Sprite> newSprite);

    /// The speed in use.
    float movementSpeed() const { return MovementSpeed; }
    /// True while the walk runs toward lower indices.
    bool back() const { return Back; }
    /// The current target in world space.
    engine::Vec3 positionTarget() const { return PositionTarget; }

    void onStart() override;
    void onStep() override;

private:
    void computeTarget();
    void arrive();
    void pointAction(int index);
    engine::Routine pause(float seconds);
    engine::Routine jumpRoutine(float JumpTime);
    engine::Routine hopRoutine(float jumpHeight);
    engine::Routine spriteRoutine(std::shared_ptr<engine::Sprite> sprite);

    float MovementSpeed = 1;
    bool Back = false;
    engine::Vec3 PositionTarget;
    engine::Ref<engine::Body2D> rb;
};

}  // namespace game
