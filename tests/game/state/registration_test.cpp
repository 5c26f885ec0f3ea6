/*
 * Checks the names under which the game-state components are put in the component registry, with
 * no component created and no frame run. The table below is plain data, and one helper call
 * compares it with the registry that the StateTest fixture filled in its constructor.
 */
#include <gtest/gtest.h>

#include "tests/game/state/state_fixture.h"
#include "tests/support/registration_check.h"

namespace {

using RegistrationTest = state_test::StateTest;

// Scene data, events and sequences name these exactly; a renamed member breaks saved scenes.
TEST_F(RegistrationTest, EveryStateComponentIsRegisteredUnderItsSceneNames) {
    // Each row holds a type name, its field names, and its methods paired with a number. Empty
    // braces, as for SelectableEnemy, list no fields or methods.
    const testing_support::RegisteredType types[] = {
        {"GlobalVariablesManager",
         {"variables", "SaveKey"},
         {{"SetVariable", 2},
          {"GetVariable", 1},
          {"CreateVariable", 2},
          {"GetAllVariables", 0},
          {"SaveAllVariables", 0},
          {"RefreshVar", 0},
          {"GlobalVarCondition", 1},
          {"ChangeGlobalVar", 2}}},
        {"GlobalVariableTrigger",
         {"variableNames", "condition", "activateOnTrue", "activateOnFalse"},
         {{"UpdateState", 1}, {"RecalculateState", 0}, {"VarOn", 1}, {"VarOff", 1}}},
        {"GlobalVarChange", {"Chek", "Triger"}, {{"ChangeToggle", 1}}},
        {"VariableEvents",
         {"onTrueEvent", "onFalseEvent"},
         {{"OnTrueEvent", 1}, {"OnFalseEvent", 1}}},
        {"QuestNextEntry", {}, {{"QuestSleepUpdate", 0}, {"NextDay", 0}}},
        {"EntryActiveMap", {"EntryTemplates"}, {{"Strating", 0}, {"AddEntry", 2}}},
        {"MyGlobalVar",
         {"m_objectsToWatch"},
         {{"ReloadStates", 0},
          {"EnableObject", 1},
          {"DisableObject", 1},
          {"UpdateObjectState", 2},
          {"ResetAllStates", 0},
          {"EnableAllObjects", 0}}},
        {"SelectableEnemy", {}, {}},
        {"SendSequencerMessage", {}, {{"SendToSequencer", 1}}},
    };
    // The registry also holds the UI types and Recorder, which the fixture adds; they have no row
    // here.
    testing_support::expectRegistered(world.registry(), types);
}

}  // namespace
