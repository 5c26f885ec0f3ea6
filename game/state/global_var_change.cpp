/*
 * Copies a toggle's state into a named story flag by calling the trigger's VarOn or VarOff, which
 * write to the live store.
 */
#include "game/state/global_var_change.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace game {

void GlobalVarChange::ChangeToggle(const std::string& varName) {
    // With both references unset, the log names only Chek.
    const char* missing = !Chek ? "Chek (the toggle)" : !Triger ? "Triger (the trigger)" : nullptr;
    if (missing) {
        engine::Log::warning(
            "GlobalVarChange.ChangeToggle on '{}': {} is not set, '{}' is not changed",
            gameObject().name(), missing, varName);
        return;
    }
    if (Chek->isOn())
        Triger->VarOn(varName);
    else
        Triger->VarOff(varName);
}

}  // namespace game
