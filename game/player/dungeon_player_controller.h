// DungeonPlayerController: moves its object with W, A, S and D at 4 units per second.
#pragma once

#include "engine/core/component.h"

namespace game {

class DungeonPlayerController : public engine::Component {
public:
    /// Units per second of the key walk.
    static constexpr float kSpeed = 4;

    void onFrame() override;
};

}  // namespace game
