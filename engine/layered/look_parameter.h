// LookParameter: which model parameter a look-at controller turns, along which axis, how much.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace engine {

enum class LookAxis { X, Y };

/// Beside a LookAtController: each late frame the controller adds `factor` times its smoothed
/// look direction's `axis` component (-1..1) to the model's parameter `parameterId`.
class LookParameter : public Component {
public:
    std::string parameterId;
    LookAxis axis = LookAxis::X;
    float factor = 1;
};

}  // namespace engine
