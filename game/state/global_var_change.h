// GlobalVarChange: lets a UI toggle set a story flag to the toggle's state.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/ui/toggle.h"
#include "game/state/global_variable_trigger.h"

namespace game {

class GlobalVarChange : public engine::Component {
public:
    /// Switches the flag on when the toggle is on, else off, through the trigger.
    void ChangeToggle(const std::string& varName);

private:
    friend void registerStateTypes(engine::ComponentRegistry& registry);

    /// The toggle whose state is written.
    engine::Ref<engine::Toggle> Chek;
    /// The trigger through which the flag is switched.
    engine::Ref<GlobalVariableTrigger> Triger;
};

}  // namespace game
