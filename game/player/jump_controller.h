// JumpController: a hop made by turning the hero body's gravity scale negative and then positive
// over a few physics steps while the controller's walking rate is raised.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "game/player/warn_once.h"

namespace engine {
class Body2D;
}

namespace game {

class Move2;

class JumpController : public engine::Component {
public:
    /// The hero's body; its object carries the player controller.
    engine::Ref<engine::Body2D> rb;
    /// Gravity scale per unit of hop time.
    float maxJumpForce = 20;
    /// Hop time units; each physics step moves 0.1 of a unit.
    float jumpTime = 1;
    engine::Event<> onJumpStart;
    engine::Event<> onJumpEnd;

    /// The walking rate during a hop.
    static constexpr float kHopMoveSpeed = 130;
    /// Hop time per physics step (single precision, as the step counts depend on it).
    static constexpr float kTimeStep = 0.1f;

    /// Saves the body's gravity scale and the controller's walking rate.
    void onStart() override;
    /// Starts a hop (its first pass at once), then invokes onJumpStart.
    void StartJump();

private:
    engine::Routine hop();
    bool ready();

    float originalGravity = 1;
    float speed = 0;
    engine::Ref<Move2> controller_;
    bool saved_ = false;
    WarnOnce missing_;
};

}  // namespace game
