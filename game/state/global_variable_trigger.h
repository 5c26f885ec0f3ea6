// GlobalVariableTrigger: watches story flags and invokes one of two scene events whenever one
// of them changes; also the scene-callable switches VarOn and VarOff.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/scene/field_codecs.h"

namespace engine {
class ComponentRegistry;
}

namespace game {

void registerStateTypes(engine::ComponentRegistry& registry);

/// How the watched flags combine.
enum class VariableTriggerCondition { AllTrue = 0, AnyTrue = 1 };

class GlobalVariableTrigger : public engine::Component {
public:
    VariableTriggerCondition condition = VariableTriggerCondition::AllTrue;
    /// Invoked when the condition holds.
    engine::Event<> activateOnTrue;
    /// Invoked when it does not.
    engine::Event<> activateOnFalse;

    /// The change listener: re-evaluates when the changed flag is one of the watched ones.
    void UpdateState(const std::string& changedVariableName);
    /// Evaluates the condition over the watched flags and invokes exactly one of the events.
    void RecalculateState();
    /// Sets the flag on in the live store (independent of this trigger's own flags).
    void VarOn(const std::string& varName);
    /// Sets the flag off in the live store.
    void VarOff(const std::string& varName);

    void onEnable() override;
    void onDisable() override;

private:
    friend void registerStateTypes(engine::ComponentRegistry& registry);
    void setInStore(const char* operation, const std::string& varName, bool value);

    /// The watched flag names (offered in authoring as a picker of the store's names).
    std::vector<std::string> variableNames;
    int listener_ = 0;
};

}  // namespace game

template <>
struct engine::EnumNames<game::VariableTriggerCondition> {
    static constexpr std::pair<const char*, game::VariableTriggerCondition> names[] = {
        {"AllTrue", game::VariableTriggerCondition::AllTrue},
        {"AnyTrue", game::VariableTriggerCondition::AnyTrue},
    };
};
