#include <gtest/gtest.h>

#include "tests/game/state/state_fixture.h"

namespace {

using RegistrationTest = state_test::StateTest;

// Scene data, events and sequences name these exactly; a renamed member breaks saved scenes.
TEST_F(RegistrationTest, EveryStateComponentIsRegisteredUnderItsSceneNames) {
    struct Case {
        const char* type;
        std::vector<const char*> fields;
        std::vector<std::pair<const char*, size_t>> methods;  // name, argument count
    } cases[] = {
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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const engine::ComponentType* t = world.registry().find(c.type);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->fields.size(), c.fields.size());
        for (const char* f : c.fields) EXPECT_NE(t->field(f), nullptr) << f;
        EXPECT_EQ(t->methods.size(), c.methods.size());
        for (auto& [m, arity] : c.methods) EXPECT_NE(t->methodByArity(m, arity), nullptr) << m;
    }
}

}  // namespace
