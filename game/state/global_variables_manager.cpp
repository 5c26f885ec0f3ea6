/*
 * Holds the story flags in memory and mirrors the whole list as JSON under one settings key. On
 * creation the instance claims the single slot and merges the stored list with the scene's; on
 * enabling it offers its two functions to the dialogue runtime. A change made through SetVariable
 * goes from memory to storage and then to the listeners. Reads are answered from memory alone.
 */
#include "game/state/global_variables_manager.h"

#include <string_view>
#include <unordered_set>

#include "dialogue/runtime.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/services.h"
#include "engine/settings/settings_store.h"
#include "game/shared/variable_list_json.h"

namespace game {

engine::InstanceSlot<GlobalVariablesManager> GlobalVariablesManager::Instance;
engine::Event<const std::string&> GlobalVariablesManager::OnVariableChanged;

namespace {
// Listeners are process-wide; a test case must not inherit the last one's.
const bool kResetRegistered = [] {
    engine::ProcessReset::add(
        [] { GlobalVariablesManager::OnVariableChanged.removeAllListeners(); });
    return true;
}();
}  // namespace

// Linear search that skips empty slots; with duplicate names the first record wins. The returned
// pointer is borrowed from the list's shared record, so callers use it at once and do not keep it.
GlobalVariable* GlobalVariablesManager::find(const std::string& name) {
    for (auto& v : variables)
        if (v && v->variableName == name) return v.get();
    return nullptr;
}

// Logs the absence itself, so callers only test for null and leave. The argument is a verb that
// completes the message, as in "cannot save the flags".
engine::SettingsStore* GlobalVariablesManager::settings(const char* forWhat) {
    auto* store = services().get<engine::SettingsStore>();
    if (!store)
        engine::Log::error("GlobalVariablesManager on '{}': no settings store, cannot {} the flags",
                           gameObject().name(), forWhat);
    return store;
}

void GlobalVariablesManager::SetVariable(const std::string& name, bool value) {
    GlobalVariable* v = find(name);
    if (!v) {
        engine::Log::warning("Variable '" + name + "' not found!");
        return;
    }
    // Besides sparing a write, this ends the recursion when a listener sets a flag to the value it
    // already has.
    if (v->currentValue == value) return;
    v->currentValue = value;
    // A save that fails, for instance for lack of a SaveKey, only logs; the new value stays in
    // memory and is still announced.
    SaveAllVariables();
    if (OnVariableChanged.listenerCount() > 0) {
        const std::string changed = name;  // a listener may grow the list or change `name`'s owner
        OnVariableChanged.invoke(changed);
    }
}

bool GlobalVariablesManager::GetVariable(const std::string& name) {
    if (GlobalVariable* v = find(name)) return v->currentValue;
    engine::Log::warning("Variable '" + name + "' not found!");
    return false;
}

void GlobalVariablesManager::CreateVariable(const std::string& name, bool defaultValue) {
    if (find(name)) {
        engine::Log::warning("Variable '" + name + "' already exists!");
        return;
    }
    variables.push_back(std::make_shared<GlobalVariable>(name, defaultValue));
    SaveAllVariables();
}

std::vector<GlobalVariablePtr> GlobalVariablesManager::GetAllVariables() {
    // Adding to or removing from the returned list leaves the store alone, but writing to a record
    // in it changes the live flag without saving or announcing. Use SetVariable for changes.
    return variables;
}

void GlobalVariablesManager::SaveAllVariables() {
    if (SaveKey.empty()) {
        engine::Log::error(
            "GlobalVariablesManager on '{}' has no SaveKey; the flags are not stored",
            gameObject().name());
        return;
    }
    engine::SettingsStore* store = settings("save");
    if (!store) return;
    // All flags share one key, so even a single changed flag rewrites the complete list.
    store->setString(SaveKey, variableListToJson(variables));
    store->save();
}

void GlobalVariablesManager::RefreshVar() {
    // The names are copied first because a listener may create flags and so reallocate the list
    // during the loop. Flags created that way are not announced in this pass.
    std::vector<std::string> names;
    names.reserve(variables.size());
    for (auto& v : variables)
        if (v) names.push_back(v->variableName);
    for (const std::string& n : names) OnVariableChanged.invoke(n);
}

bool GlobalVariablesManager::GlobalVarCondition(const std::string& varName) {
    engine::Log::info("Checking variable '" + varName + "'");
    return GetVariable(varName);
}

void GlobalVariablesManager::ChangeGlobalVar(const std::string& varName, bool var) {
    SetVariable(varName, var);
    engine::Log::info("Variable '{0}' changed to {1}", varName, var ? "True" : "False");
}

void GlobalVariablesManager::onCreate() {
    // A rejected duplicate leaves before load, so it neither reads nor rewrites the flags stored
    // by the first instance.
    if (!Instance.claimOrDestroySelf(*this)) return;
    load();
}

// Settles the starting values without announcing anything, so listeners see them only when they
// next read a flag. Without a key or a settings store, the flags start from their defaults and
// storage is not touched.
void GlobalVariablesManager::load() {
    if (SaveKey.empty()) {
        engine::Log::error(
            "GlobalVariablesManager on '{}' has no SaveKey; the flags are kept in memory only",
            gameObject().name());
        for (auto& v : variables)
            if (v) v->currentValue = v->defaultValue;
        return;
    }
    engine::SettingsStore* store = settings("load");
    if (!store) {
        for (auto& v : variables)
            if (v) v->currentValue = v->defaultValue;
        return;
    }

    // First run: the authored defaults are the starting values.
    if (!store->hasKey(SaveKey)) {
        for (auto& v : variables)
            if (v) v->currentValue = v->defaultValue;
        // Writes the key now, so a first run goes on through the same read and merge as later
        // runs.
        SaveAllVariables();
    }

    StoredVariables stored;
    if (store->hasKey(SaveKey)) {
        // An entry of another type reads as "", which is unreadable: it is not overwritten.
        stored = variableListFromJson(store->getString(SaveKey));
    }

    switch (stored.kind) {
        case StoredVariables::Kind::List: {
            std::vector<GlobalVariablePtr> live = std::move(stored.list.variables);
            // The views point into names owned by the shared records, not by the vector, so they
            // stay valid when live grows or is moved.
            std::unordered_set<std::string_view> known;
            known.reserve(live.size() + variables.size());
            for (auto& v : live) known.insert(v->variableName);
            // Stored records win and scene flags only fill the gaps. With A stored and A and B in
            // the scene, the result is A from storage followed by a new B at its default. Stored
            // flags that the scene no longer lists are kept.
            for (auto& authored : variables) {
                if (!authored || known.count(authored->variableName)) continue;
                live.push_back(std::make_shared<GlobalVariable>(authored->variableName,
                                                                authored->defaultValue));
                // Recording the new name makes a second scene flag of the same name be skipped.
                // The view is taken from the record just added, which lives on in the list.
                known.insert(live.back()->variableName);
            }
            variables = std::move(live);
            break;
        }
        case StoredVariables::Kind::NoList:
            break;  // the authored list as it stands
        case StoredVariables::Kind::Unreadable:
            // Keep the unreadable text where it is: the next change replaces it, nothing sooner.
            engine::Log::error(
                "GlobalVariablesManager on '{}': the stored flags under '{}' are unreadable ({}); "
                "using the scene's flags until the next change",
                gameObject().name(), SaveKey, stored.error);
            return;
    }
    // Puts newly merged scene flags into storage at once; when the stored text held no list, this
    // replaces it with the scene's.
    SaveAllVariables();
}

void GlobalVariablesManager::onEnable() {
    // A second store destroys itself on creation and must not take the dialogue functions.
    if (Instance.get() != this) return;
    registerDialogueFunctions();
}

void GlobalVariablesManager::registerDialogueFunctions() {
    auto* runtime = services().get<dialogue::Runtime>();
    if (!runtime) {
        engine::Log::error(
            "GlobalVariablesManager on '{}': no dialogue runtime, \"GlobalVarCondition\" and "
            "\"ChangeGlobalVar\" are not registered",
            gameObject().name());
        return;
    }
    // The dialogue layer outlives scenes: a call after this store is destroyed must not reach
    // it. The owner makes the layer answer false (or do nothing) with a warning.
    engine::Ref<GlobalVariablesManager> self(this);
    dialogue::Owner owner(*this);
    // Both registrations share one owner tied to this component. The names are the ones dialogue
    // scripts call, so renaming the C++ methods must not change them.
    runtime->registerFunction("GlobalVarCondition", owner,
                              [self](const std::string& varName) -> bool {
                                  GlobalVariablesManager* store = self.get();
                                  return store && store->GlobalVarCondition(varName);
                              });
    runtime->registerFunction("ChangeGlobalVar", owner,
                              [self](const std::string& varName, bool var) {
                                  if (GlobalVariablesManager* store = self.get())
                                      store->ChangeGlobalVar(varName, var);
                              });
}

}  // namespace game
