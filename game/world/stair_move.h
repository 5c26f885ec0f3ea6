// StairMove: a stairs zone that sets the gravity scale of the hero's body from the hero's input,
// so that walking along the stairs also climbs or descends them.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class Body2D;
}  // namespace engine

namespace game {

class Move2;

/// The hero's sensor hands over its body and controller on entry. The per-step work runs on
/// every step in which a collider tagged "Player" stays inside, so twice a step while both of
/// the hero's colliders are in. Any collider leaving puts the body back at gravity scale 0. On
/// vertical stairs a flip routine owned by the zone alternates the gravity scale between
/// -scaleVer and +scaleVer, waiting 0.228 - moveSpeed / 500 s of scaled time between flips.
class StairMove : public engine::Component {
public:
    /// Stairs climbed with up and down input instead of sideways stairs.
    bool Vertical = false;
    /// Magnitude of the gravity scale on vertical stairs; its sign flips at every use and stays.
    float scaleVer = 5;
    /// Gravity scale on sideways stairs for walking to the right.
    float scale = 0;

    /// A vertical flip is waiting.
    bool flipWaiting() const { return flipping; }

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    bool pointerPressed() const;
    void setGravity(float value);
    engine::Routine flip();

    engine::Ref<engine::Body2D> Hero;
    engine::Ref<Move2> Move;
    bool flipping = false;
    engine::RoutineId flipRoutine = 0;
    engine::Vec3 pos1;
    float anim = 0;
};

}  // namespace game
