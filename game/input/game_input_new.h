// GameInputNew: an input probe that builds "My Control" and logs held keys and the dialogue
// layer's "Submit" and "Cancel" buttons each frame.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/instance.h"
#include "game/input/my_control.h"

namespace game {

class GameInputNew : public engine::Component {
public:
    /// The most recently created probe (a later one replaces an earlier one).
    static engine::InstanceSlot<GameInputNew> Instance;
    /// No code reads or writes it.
    bool ShiftPress = false;

    /// Takes `Instance` and builds and enables its own "My Control".
    void onCreate() override;
    /// Logs "Any" while a key is held, "Enter" and "Cancel" when those buttons went down.
    void onFrame() override;

private:
    std::unique_ptr<MyControl> MyButt;
};

}  // namespace game
