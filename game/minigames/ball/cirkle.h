// Cirkle: a ball that bounces around inside the circular arena "Boundary" — each physics step,
// before the move, a ball touching or past the wall has its velocity reflected off it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/player/warn_once.h"

namespace engine {
class Body2D;
class CircleCollider;
}  // namespace engine

namespace game {

class Cirkle : public engine::Component {
public:
    /// Each component of the starting velocity, units per second.
    float speed = 5;

    /// Reflects the velocity off the arena's wall when the ball touches or crosses it.
    void CheckCollisionWithBoundary();

    /// Takes its body and circle collider and the arena's, and starts moving diagonally.
    void onStart() override;
    /// The wall test, before the physics engine moves the ball.
    void onStep() override;

private:
    void warnNoBody();

    engine::Ref<engine::Body2D> rb;
    engine::Ref<engine::CircleCollider> circleCollider;
    engine::Ref<engine::CircleCollider> boundaryCollider;

    WarnOnce noBody_, noCollider_, noBoundary_;
};

}  // namespace game
