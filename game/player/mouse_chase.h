// MouseChase: moves its object toward the pointer's world point, slowing as it closes in.
#pragma once

#include "engine/core/component.h"
#include "game/player/warn_once.h"

namespace game {

class MouseChase : public engine::Component {
public:
    void onFrame() override;

    /// Top speed in units per second.
    float maxSpeed = 5;
    /// Speed per unit of distance to the pointer.
    float acceleration = 10;

private:
    WarnOnce noCamera_;
};

}  // namespace game
