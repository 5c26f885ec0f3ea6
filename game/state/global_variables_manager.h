// GlobalVariablesManager: the scene's store of story flags, kept as JSON in the settings store
// and reached from dialogue scripts through "GlobalVarCondition" and "ChangeGlobalVar".
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/instance.h"
#include "game/shared/global_variable.h"

namespace engine {
class ComponentRegistry;
class SettingsStore;
}  // namespace engine

namespace game {

void registerStateTypes(engine::ComponentRegistry& registry);

class GlobalVariablesManager : public engine::Component {
public:
    /// The settings-store key the flags are stored under (set in the scene).
    std::string SaveKey;

    /// The scene's single store; reads as absent once that store is destroyed.
    static engine::InstanceSlot<GlobalVariablesManager> Instance;
    /// Announces the name of a changed flag, for the whole process. Listeners run in the order
    /// they subscribed, over the list as it stood when the announcement started; a listener may
    /// change flags (the nested change is announced in full first) and subscribe or unsubscribe
    /// (effective from the next announcement).
    static engine::Event<const std::string&> OnVariableChanged;

    /// Sets a flag; an unknown name is a warning, an unchanged value does nothing. The whole
    /// store is written and flushed before the change is announced.
    void SetVariable(const std::string& name, bool value);
    /// The flag's current value; an unknown name is a warning and reads false.
    bool GetVariable(const std::string& name);
    /// Appends a new flag and saves (nothing is announced); an existing name is a warning.
    void CreateVariable(const std::string& name, bool defaultValue);
    /// A new list holding the store's flag records (the records themselves are shared).
    std::vector<GlobalVariablePtr> GetAllVariables();
    /// Writes the whole list under SaveKey and flushes the settings store ("Save All Variables").
    void SaveAllVariables();
    /// Announces every flag's name in list order; values and storage stay ("Refresh Variables").
    void RefreshVar();
    /// The dialogue condition: logs the check and returns the flag's value.
    bool GlobalVarCondition(const std::string& varName);
    /// The dialogue script call: sets the flag, then always logs the change line.
    void ChangeGlobalVar(const std::string& varName, bool var);

    void onCreate() override;
    void onEnable() override;

private:
    friend void registerStateTypes(engine::ComponentRegistry& registry);

    GlobalVariable* find(const std::string& name);
    engine::SettingsStore* settings(const char* forWhat);
    void load();
    void registerDialogueFunctions();

    /// The authored flags; after creation the live list.
    std::vector<GlobalVariablePtr> variables;
};

}  // namespace game
