// GlobalVarChange: lets a UI toggle set a story flag to the toggle's state.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "game/state/global_variable_trigger.h"
#include "game/state/ui_controls.h"

namespace game {

class GlobalVarChange : public engine::Component {
public:
    /// Switches the flag on when the toggle is on, else off, through the trigger.
    void ChangeToggle(const std::string& varName);

private:
    friend void registerStateTypes(engine::ComponentRegistry& registry);

    /// The toggle whose state is written.
    engine::Ref<ToggleControl> Chek;
    /// The trigger through which the flag is switched.
    engine::Ref<GlobalVariableTrigger> Triger;
};

}  // namespace game
