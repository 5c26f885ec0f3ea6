/*
 * Tests a list of flags against the live store and fires one of two scene events, once on enabling
 * and again whenever a watched name is announced. The subscription lasts from onEnable to
 * onDisable, so announcements in between enablings are missed. VarOn and VarOff work the other
 * way: they write to the store, whose announcement can come back into this same trigger through
 * UpdateState.
 */
#include "game/state/global_variable_trigger.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/state/global_variables_manager.h"

namespace game {

void GlobalVariableTrigger::onEnable() {
    // The listener holds a handle: an announcement that started before this trigger was
    // destroyed never reaches freed memory.
    engine::Ref<GlobalVariableTrigger> self(this);
    listener_ =
        GlobalVariablesManager::OnVariableChanged.addListener([self](const std::string& name) {
            if (GlobalVariableTrigger* t = self.get()) t->UpdateState(name);
        });
    // Evaluated at once, because changes announced before the subscription never reached this
    // trigger.
    RecalculateState();
}

void GlobalVariableTrigger::onDisable() {
    // 0 means not subscribed, so a repeated disable removes nothing.
    if (listener_ != 0) GlobalVariablesManager::OnVariableChanged.removeListener(listener_);
    listener_ = 0;
}

void GlobalVariableTrigger::UpdateState(const std::string& changedVariableName) {
    if (std::find(variableNames.begin(), variableNames.end(), changedVariableName) !=
        variableNames.end())
        RecalculateState();
}

void GlobalVariableTrigger::RecalculateState() {
    GlobalVariablesManager* store = GlobalVariablesManager::Instance.get();
    if (!store) {
        engine::Log::warning("GlobalVariablesManager.Instance is null. RecalculateState aborted.");
        return;
    }
    // A listener of the invoked event may change the list; read a copy.
    const std::vector<std::string> names = variableNames;
    // The first deciding flag ends the loop, so later names are not looked up. With no names,
    // AllTrue fires activateOnTrue and AnyTrue fires activateOnFalse. A name the store does not
    // know counts as false.
    switch (condition) {
        case VariableTriggerCondition::AllTrue:
            for (const auto& n : names)
                if (!store->GetVariable(n)) return activateOnFalse.invoke();
            return activateOnTrue.invoke();
        case VariableTriggerCondition::AnyTrue:
            for (const auto& n : names)
                if (store->GetVariable(n)) return activateOnTrue.invoke();
            return activateOnFalse.invoke();
    }
    // Reached only when condition holds a value outside the two enumerators, which counts as not
    // holding.
    activateOnFalse.invoke();
}

void GlobalVariableTrigger::setInStore(const char* operation, const std::string& varName,
                                       bool value) {
    GlobalVariablesManager* store = GlobalVariablesManager::Instance.get();
    if (!store) {
        engine::Log::warning(
            "GlobalVariableTrigger.{} on '{}': no live GlobalVariablesManager, '{}' is not set",
            operation, gameObject().name(), varName);
        return;
    }
    store->SetVariable(varName, value);
}

void GlobalVariableTrigger::VarOn(const std::string& varName) {
    setInStore("VarOn", varName, true);
}

void GlobalVariableTrigger::VarOff(const std::string& varName) {
    setInStore("VarOff", varName, false);
}

}  // namespace game
