// ButtunClick: a debug probe that logs each frame whether "Fire2" went down in it.
#pragma once

#include "engine/core/component.h"

namespace game {

class ButtunClick : public engine::Component {
public:
    /// Logs "True" or "False".
    void onFrame() override;
};

}  // namespace game
