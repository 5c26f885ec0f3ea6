// ResetToPosition: puts its own object back at a home position, called from scene data.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace game {

class ResetToPosition : public engine::Component {
public:
    /// The world position ResetPosition returns to.
    engine::Vec3 homePosition;

    /// The object's world position becomes homePosition.
    void ResetPosition();
};

}  // namespace game
