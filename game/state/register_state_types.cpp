/*
 * Binds the string names used in scene data to C++ types, members and methods, one registration
 * chain per component. Several bound fields are private, which works because those classes declare
 * registerStateTypes a friend. The strings are separate from the C++ identifiers, so renaming a
 * member must leave its string unchanged for existing scenes to keep matching.
 */
#include "game/state/register_state_types.h"

#include "engine/core/component_registry.h"
#include "engine/scene/field_codecs.h"
#include "game/shared/global_variable.h"
#include "game/state/entry_active_map.h"
#include "game/state/global_var_change.h"
#include "game/state/global_variable_trigger.h"
#include "game/state/global_variables_manager.h"
#include "game/state/my_global_var.h"
#include "game/state/quest_next_entry.h"
#include "game/state/selectable_enemy.h"
#include "game/state/send_sequencer_message.h"
#include "game/state/variable_events.h"

namespace game {

void registerStateTypes(engine::ComponentRegistry& registry) {
    using M = GlobalVariablesManager;
    // Instance and OnVariableChanged are static and shared by the process, so they are not bound
    // as fields.
    registry.add<M>("GlobalVariablesManager")
        .field("variables", &M::variables)
        .field("SaveKey", &M::SaveKey)
        .method("SetVariable", &M::SetVariable)
        .method("GetVariable", &M::GetVariable)
        .method("CreateVariable", &M::CreateVariable)
        .method("GetAllVariables", &M::GetAllVariables)
        .method("SaveAllVariables", &M::SaveAllVariables)
        .method("RefreshVar", &M::RefreshVar)
        .method("GlobalVarCondition", &M::GlobalVarCondition)
        .method("ChangeGlobalVar", &M::ChangeGlobalVar);

    using T = GlobalVariableTrigger;
    // The subscription handle listener_ is left out, since it has meaning only while the trigger
    // is enabled and must start at 0.
    registry.add<T>("GlobalVariableTrigger")
        .field("variableNames", &T::variableNames)
        .field("condition", &T::condition)
        .field("activateOnTrue", &T::activateOnTrue)
        .field("activateOnFalse", &T::activateOnFalse)
        .method("UpdateState", &T::UpdateState)
        .method("RecalculateState", &T::RecalculateState)
        .method("VarOn", &T::VarOn)
        .method("VarOff", &T::VarOff);

    // Both references have to be set in the scene, or ChangeToggle only logs a warning.
    registry.add<GlobalVarChange>("GlobalVarChange")
        .field("Chek", &GlobalVarChange::Chek)
        .field("Triger", &GlobalVarChange::Triger)
        .method("ChangeToggle", &GlobalVarChange::ChangeToggle);

    // Field and method names differ only in the case of their first letter, so lookups by these
    // names depend on exact case.
    registry.add<VariableEvents>("VariableEvents")
        .field("onTrueEvent", &VariableEvents::onTrueEvent)
        .field("onFalseEvent", &VariableEvents::onFalseEvent)
        .method("OnTrueEvent", &VariableEvents::OnTrueEvent)
        .method("OnFalseEvent", &VariableEvents::OnFalseEvent);

    // The list is bound to the private member itself, prefix included, and does not pass through
    // setObjectsToWatch.
    registry.add<MyGlobalVar>("MyGlobalVar")
        .field("m_objectsToWatch", &MyGlobalVar::m_objectsToWatch)
        .method("ReloadStates", &MyGlobalVar::ReloadStates)
        .method("EnableObject", &MyGlobalVar::EnableObject)
        .method("DisableObject", &MyGlobalVar::DisableObject)
        .method("UpdateObjectState", &MyGlobalVar::UpdateObjectState)
        .method("ResetAllStates", &MyGlobalVar::ResetAllStates)
        .method("EnableAllObjects", &MyGlobalVar::EnableAllObjects);

    // No fields, because this component keeps no state of its own.
    registry.add<QuestNextEntry>("QuestNextEntry")
        .method("QuestSleepUpdate", &QuestNextEntry::QuestSleepUpdate)
        .method("NextDay", &QuestNextEntry::NextDay);

    // The oneshot flag is not bound, so it is not set from scene data and starts false.
    registry.add<EntryActiveMap>("EntryActiveMap")
        .field("EntryTemplates", &EntryActiveMap::EntryTemplates)
        .method("Strating", &EntryActiveMap::Strating)
        .method("AddEntry", &EntryActiveMap::AddEntry);

    // Nothing to bind: it is driven by pointer events and has no fields.
    registry.add<SelectableEnemy>("SelectableEnemy");

    registry.add<SendSequencerMessage>("SendSequencerMessage")
        .method("SendToSequencer", &SendSequencerMessage::SendToSequencer);
}

}  // namespace game
