/*
 * Tests the two script functions the flag store registers with the dialogue runtime's Lua,
 * GlobalVarCondition and ChangeGlobalVar. Calls go from script text to the store, and from there
 * to the settings, the log and the scene's triggers. The functions are bound when a store is
 * enabled, so the tests follow that binding through a second store, a disable and enable, the
 * store's destruction and a missing runtime.
 */
#include <gtest/gtest.h>

#include "game/state/global_variables_manager.h"
#include "tests/game/state/state_fixture.h"

namespace {

using engine::LogLevel;
using game::GlobalVariablesManager;

// The value goes into defaultValue while currentValue is always false. With nothing stored, a flag
// that reads true therefore shows that the store took the default as its live value.
std::string storeObject(int id, const std::string& name, const std::string& flagName, bool value) {
    return R"({"id":)" + std::to_string(id) + R"(,"name":")" + name +
           R"(","components":[{"type":"GlobalVariablesManager","SaveKey":"Flags","variables":[{"variableName":")" +
           flagName + R"(","defaultValue":)" + (value ? "true" : "false") +
           R"(,"currentValue":false}]}]})";
}

class FlagStoreDialogueTest : public state_test::StateTest {
protected:
    dialogue::LuaResult script(const std::string& code) { return runtime.lua().runScript(code); }
    dialogue::LuaResult condition(const std::string& code) {
        return runtime.lua().evaluateCondition(code);
    }
};

TEST_F(FlagStoreDialogueTest, ScriptsAndConditionsReachTheStoreThroughLua) {
    // Door starts false, so the trigger's activateOnTrue list has no reason to run before the
    // script changes the flag.
    world.loadJson(R"({"objects":[)" + storeObject(1, "Flags", "Door", false) + R"(,
        {"id":2,"name":"Trigger","components":[{"type":"GlobalVariableTrigger","variableNames":["Door"],
          "activateOnTrue":[{"target":3,"component":"Recorder","method":"Hit","args":["open"]}]}]},
        {"id":3,"name":"Gate","components":[{"type":"Recorder"}]}]})");
    EXPECT_TRUE(condition("GlobalVarCondition('Door') == false").value);
    EXPECT_TRUE(log.contains(LogLevel::Info, "Checking variable 'Door'"));

    auto r = script("ChangeGlobalVar('Door', true)");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(GlobalVariablesManager::Instance->GetVariable("Door"));
    EXPECT_TRUE(log.contains(LogLevel::Info, "Variable 'Door' changed to True"));
    // Exactly one call: the trigger fired on the change and not already at load.
    EXPECT_EQ(state_test::Recorder::calls(), std::vector<std::string>{"Gate:open"});
    // Reads the file and not the open settings, so the change must have been flushed.
    EXPECT_NE(onDisk().getString("Flags").find(R"("currentValue":true)"), std::string::npos);
    r = condition("GlobalVarCondition('Door')");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(r.value);

    // An unknown name: the warning, then the change line, and the condition reads false.
    ASSERT_TRUE(script("ChangeGlobalVar('Nope', false)").ok);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "Variable 'Nope' not found!"));
    EXPECT_TRUE(log.contains(LogLevel::Info, "Variable 'Nope' changed to False"));
    // The change call for an unknown name must not have created the flag.
    EXPECT_FALSE(condition("GlobalVarCondition('Nope')").value);
}

TEST_F(FlagStoreDialogueTest, SecondStoreRegistersNothing) {
    world.loadJson(R"({"objects":[)" + storeObject(1, "First", "A", false) + "," +
                   storeObject(2, "Second", "B", true) + "]}");
    // Still in the frame of its creation: the second store has not been destroyed yet.
    EXPECT_FALSE(condition("GlobalVarCondition('B')").value);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "Variable 'B' not found!"))
        << "the calls reach the first store";
    // The second store goes away in this frame. Its removal must not take the functions away from
    // the first store, which the next script call checks.
    world.frames(1);
    ASSERT_TRUE(script("ChangeGlobalVar('A', true)").ok);
    EXPECT_TRUE(
        world.scene().find("First")->getComponent<GlobalVariablesManager>()->GetVariable("A"));
}

TEST_F(FlagStoreDialogueTest, EveryEnableRebindsTheFunctions) {
    world.loadJson(R"({"objects":[)" + storeObject(1, "Flags", "A", true) + "]}");
    auto* store = GlobalVariablesManager::Instance.get();
    store->setEnabled(false);
    // Puts a function that always returns false under the same name; flag A is true, so the
    // results show whose function is bound.
    runtime.lua().registerFunction("GlobalVarCondition", dialogue::Owner(),
                                   [](const std::string&) { return false; });
    EXPECT_FALSE(condition("GlobalVarCondition('A')").value);
    // Enabling registers the store's own function again, over the replacement.
    store->setEnabled(true);
    EXPECT_TRUE(condition("GlobalVarCondition('A')").value);
}

TEST_F(FlagStoreDialogueTest, CallsAfterTheStoreIsDestroyedDoNothingAndWarn) {
    world.loadJson(R"({"objects":[)" + storeObject(1, "Flags", "A", true) + "]}");
    unloadScene();
    const std::string before = settings->getString("Flags");
    // Drops the lines from loading and unloading so that the counts below cover just the two
    // calls.
    log.clear();
    auto r = condition("GlobalVarCondition('A')");
    // A call without a store is no script error: it succeeds and reads as false.
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_FALSE(r.value);
    EXPECT_TRUE(script("ChangeGlobalVar('A', false)").ok);
    EXPECT_EQ(settings->getString("Flags"), before);
    EXPECT_EQ(log.count(LogLevel::Warning, "'GlobalVarCondition'"), 1);
    EXPECT_EQ(log.count(LogLevel::Warning, "'ChangeGlobalVar'"), 1);
    // The change line would be logged by the store's method, so its absence shows that the method
    // was not reached.
    EXPECT_EQ(log.count(LogLevel::Info, "changed to"), 0);

    // The next scene's store takes the names over.
    world.loadJson(R"({"objects":[)" + storeObject(1, "Flags", "A", true) + "]}");
    EXPECT_TRUE(condition("GlobalVarCondition('A')").value);
}

TEST_F(FlagStoreDialogueTest, NoRuntimeIsAnErrorNamingTheFunctions) {
    // Removed before the scene loads, because the store looks for the runtime when it is enabled.
    world.engine.services().remove<dialogue::Runtime>();
    world.loadJson(R"({"objects":[)" + storeObject(1, "Flags", "A", true) + "]}");
    EXPECT_TRUE(log.contains(
        LogLevel::Error,
        "GlobalVariablesManager on 'Flags': no dialogue runtime, \"GlobalVarCondition\" and "
        "\"ChangeGlobalVar\" are not registered"));
    EXPECT_TRUE(GlobalVariablesManager::Instance->GetVariable("A")) << "the store itself works";
}

}  // namespace
