/*
 * Loads small JSON scenes that hold a flag store, a trigger and a recorder as separate objects,
 * then compares the recorded calls with the expected ones. A change made through SetVariable,
 * VarOn or a UI toggle goes into the store, and from there to the enabled trigger watching that
 * flag, which evaluates its condition and calls the recorder with "true" or "false". Object order
 * matters: a trigger is evaluated while the scene loads and needs the store to be live by then.
 * Recorded calls and the store's Instance are reached through statics, so a test that loads
 * several scenes has to reset them in between.
 */
#include <gtest/gtest.h>

#include "engine/ui/toggle.h"
#include "engine/ui/ui_system.h"
#include "game/state/global_var_change.h"
#include "game/state/global_variable_trigger.h"
#include "game/state/global_variables_manager.h"
#include "game/state/variable_events.h"
#include "tests/game/state/state_fixture.h"

namespace {

using engine::LogLevel;
using game::GlobalVariablesManager;
using game::GlobalVariableTrigger;
using state_test::Recorder;
using Calls = std::vector<std::string>;

/// Object 1: the store with flags A (default true), B and C (default false).
const char* kStore =
    R"({"id":1,"name":"Flags","components":[{"type":"GlobalVariablesManager","SaveKey":"Flags",
    "variables":[{"variableName":"A","defaultValue":true,"currentValue":true},
                 {"variableName":"B","defaultValue":false,"currentValue":false},
                 {"variableName":"C","defaultValue":false,"currentValue":false}]}]})";

/// Object 2: a trigger aiming both events at the recorder on object 3 ("Door").
std::string trigger(const std::string& condition, const std::string& names, bool enabled = true) {
    // Both strings are pasted into the JSON as they are: a named condition must bring its own
    // quotes, a numeric one is a bare 1, and names must be a complete JSON array.
    return R"({"id":2,"name":"Trigger","components":[{"type":"GlobalVariableTrigger","enabled":)" +
           std::string(enabled ? "true" : "false") + R"(,"condition":)" + condition +
           R"(,"variableNames":)" + names + R"(,
        "activateOnTrue":[{"target":3,"component":"Recorder","method":"Hit","args":["true"]}],
        "activateOnFalse":[{"target":3,"component":"Recorder","method":"Hit","args":["false"]}]}]})";
}
// The recorder writes each hit as object name, colon, argument, which is why the expected strings
// read "Door:true" and "Door:false". It can come last in a scene: the trigger's target is still
// reached when it fires during loading.
const char* kDoor = R"({"id":3,"name":"Door","components":[{"type":"Recorder"}]})";

std::string scene(std::initializer_list<std::string> objects) {
    std::string s = R"({"objects":[)";
    bool first = true;
    for (auto& o : objects) {
        // The comma goes before every object but the first, since JSON allows none after the last.
        if (!first) s += ",";
        first = false;
        s += o;
    }
    return s + "]}";
}

class FlagTriggerTest : public state_test::StateTest {
protected:
    // Dereferences Instance without a check, so a test may call this only while a scene with a
    // live store is loaded.
    GlobalVariablesManager& store() { return *GlobalVariablesManager::Instance.get(); }
    // Looked up on each call, so no reference is kept across a reload. The component is found
    // while disabled too, which the tests need to switch it back on.
    GlobalVariableTrigger& trig() {
        return *world.scene().find("Trigger", true)->getComponent<GlobalVariableTrigger>();
    }
};

TEST_F(FlagTriggerTest, EnablingEvaluatesTheConditionOnce) {
    struct Case {
        const char* name;
        const char* condition;
        const char* names;
        const char* fired;
        // Shows how far the list was read. Under AllTrue, ["B","Missing"] is decided by B being
        // false, so "Missing" is not looked up and the count is 0; in ["A","Missing"] A is true,
        // the lookup goes on and warns once.
        int notFoundWarnings;
    } cases[] = {
        {"AllTrue, empty list", R"("AllTrue")", "[]", "Door:true", 0},
        {"AnyTrue, empty list", R"("AnyTrue")", "[]", "Door:false", 0},
        {"AllTrue, all true", R"("AllTrue")", R"(["A"])", "Door:true", 0},
        {"AllTrue, one false", R"("AllTrue")", R"(["A","B"])", "Door:false", 0},
        {"AllTrue stops at the first false", R"("AllTrue")", R"(["B","Missing"])", "Door:false", 0},
        {"AllTrue, unknown name reads false", R"("AllTrue")", R"(["A","Missing"])", "Door:false",
         1},
        {"AnyTrue, one true", R"("AnyTrue")", R"(["B","A"])", "Door:true", 0},
        {"AnyTrue stops at the first true", R"("AnyTrue")", R"(["A","Missing"])", "Door:true", 0},
        {"AnyTrue, none true", R"("AnyTrue")", R"(["B","C","Missing"])", "Door:false", 1},
        {"condition as a number", "1", R"(["B","A"])", "Door:true", 0},
        {"an unknown condition value fires false", "7", R"(["A"])", "Door:false", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The old scene goes first, then the process-wide state and the settings, where the store
        // saves its flags under "Flags". The recorder and the log are cleared last, so whatever
        // the teardown adds to them does not count for the next case.
        unloadScene();
        engine::ProcessReset::runAll();
        settings->deleteAll();
        Recorder::calls().clear();
        log.clear();
        world.loadJson(scene({kStore, trigger(c.condition, c.names), kDoor}));
        // Compares the whole list, so a second evaluation during loading would fail the case just
        // as a wrong result would.
        EXPECT_EQ(Recorder::calls(), Calls{c.fired});
        EXPECT_EQ(log.count(LogLevel::Warning, "not found!"), c.notFoundWarnings);
    }
}

// The trigger is enabled before any store exists, so its first evaluation stops with a warning and
// calls neither event. It still hears later changes, so listening must not depend on that first
// evaluation succeeding.
TEST_F(FlagTriggerTest, TriggerBeforeTheStoreFiresOnlyOnAChange) {
    world.loadJson(scene({trigger(R"("AllTrue")", R"(["A","B"])"), kStore, kDoor}));
    EXPECT_TRUE(Recorder::calls().empty());
    EXPECT_TRUE(log.contains(LogLevel::Warning,
                             "GlobalVariablesManager.Instance is null. RecalculateState aborted."));
    // A is true by default, so switching B on completes the AllTrue condition.
    store().SetVariable("B", true);
    EXPECT_EQ(Recorder::calls(), Calls{"Door:true"});
}

TEST_F(FlagTriggerTest, ChangesOfWatchedFlagsFireEveryTime) {
    world.loadJson(scene({kStore, trigger(R"("AllTrue")", R"(["B","C"])"), kDoor}));
    // Loading has already fired "Door:false", as B and C start false; dropping it lets the counts
    // below start from zero.
    Recorder::calls().clear();

    store().SetVariable("A", false);  // not watched
    EXPECT_TRUE(Recorder::calls().empty());
    store().SetVariable("C", true);  // B still false: false again, no memory of the last result
    EXPECT_EQ(Recorder::calls(), Calls{"Door:false"});
    // C was set above, so with B on both watched flags are true and the result turns to true.
    trig().VarOn("B");
    EXPECT_EQ(Recorder::calls(), (Calls{"Door:false", "Door:true"}));
    trig().VarOn("B");  // already on: nothing is announced, nothing fires
    EXPECT_EQ(Recorder::calls().size(), 2u);

    trig().setEnabled(false);
    // The store takes the new value although the trigger is silent. When enabled again it finds B
    // true and C false, hence the third call, "Door:false".
    store().SetVariable("C", false);
    EXPECT_EQ(Recorder::calls().size(), 2u) << "a disabled trigger hears nothing";
    trig().setEnabled(true);
    EXPECT_EQ(Recorder::calls().back(), "Door:false") << "enabling evaluates at once";
    EXPECT_EQ(Recorder::calls().size(), 3u);
}

TEST_F(FlagTriggerTest, SceneEventsSwitchFlagsThroughAnyTrigger) {
    // A receiver's true event calls VarOn on a second, disabled trigger: VarOn and VarOff do not
    // depend on the trigger they are called on.
    world.loadJson(scene({kStore, trigger(R"("AnyTrue")", R"(["B"])"), kDoor,
                          R"({"id":4,"name":"Switch","components":[
            {"type":"GlobalVariableTrigger","enabled":false},
            {"type":"VariableEvents",
             "onTrueEvent":[{"target":4,"component":"GlobalVariableTrigger","method":"VarOn","args":["B"]}],
             "onFalseEvent":[{"target":4,"component":"GlobalVariableTrigger","method":"VarOff","args":["B"]}]}]})"}));
    // B starts false, so loading fired "Door:false" once; that call is not part of this test.
    Recorder::calls().clear();
    auto* events = world.scene().find("Switch")->getComponent<game::VariableEvents>();
    // The path runs from the event to VarOn("B") on the disabled trigger of object 4, into the
    // store, and from the store's announcement to the enabled trigger on object 2, which hits the
    // door.
    events->OnTrueEvent("lamp");
    EXPECT_TRUE(log.contains(LogLevel::Info, "True event triggered for lamp"));
    EXPECT_TRUE(store().GetVariable("B"));
    events->OnFalseEvent("lamp");
    EXPECT_TRUE(log.contains(LogLevel::Info, "False event triggered for lamp"));
    EXPECT_EQ(Recorder::calls(), (Calls{"Door:true", "Door:false"}));
}

TEST_F(FlagTriggerTest, SwitchesWithoutAStoreOrToggleWarnAndReturn) {
    world.loadJson(scene({trigger(R"("AllTrue")", "[]"), kDoor,
                          R"({"id":5,"name":"Panel","components":[{"type":"Toggle","isOn":true},
            {"type":"GlobalVarChange","Chek":{"object":5,"type":"Toggle"}}]})"}));
    // Drops what loading without a store has logged, so the messages found below come from the
    // calls that follow.
    log.clear();
    trig().VarOn("A");
    trig().VarOff("A");
    EXPECT_TRUE(log.contains(LogLevel::Warning,
                             "GlobalVariableTrigger.VarOn on 'Trigger': no live "
                             "GlobalVariablesManager, 'A' is not set"));
    EXPECT_TRUE(log.contains(LogLevel::Warning,
                             "GlobalVariableTrigger.VarOff on 'Trigger': no live "
                             "GlobalVariablesManager, 'A' is not set"));
    // The panel's scene data sets Chek but leaves out Triger, so the toggle can be read but there
    // is no trigger to pass the flag to.
    world.scene().find("Panel")->getComponent<game::GlobalVarChange>()->ChangeToggle("A");
    EXPECT_TRUE(log.contains(LogLevel::Warning,
                             "GlobalVarChange.ChangeToggle on 'Panel': Triger (the trigger) is not "
                             "set, 'A' is not changed"));
}

/// A UI toggle on a canvas whose value-changed event calls GlobalVarChange.ChangeToggle("C");
/// the toggle's box covers the whole screen, so any pointer press lands on it.
class ToggleFlagTest : public FlagTriggerTest {
protected:
    // The engine gets the address of a member of this fixture. The destructor body takes it out
    // again while ui still exists; members are destroyed after that body, and the base class with
    // world later still.
    ToggleFlagTest() { world.engine.addSystem(&ui); }
    ~ToggleFlagTest() override { world.engine.removeSystem(&ui); }

    // Anchors from 0 to 1 with a zero sizeDelta stretch the panel over its canvas. Triger points
    // at object 2, the same trigger that watches C, so one component both switches the flag and
    // reacts to it. Loading fires "Door:false", which is cleared.
    void load() {
        world.loadJson(scene({kStore, trigger(R"("AllTrue")", R"(["C"])"), kDoor,
                              R"({"id":4,"name":"Canvas","components":[{"type":"Canvas"}]})",
                              R"({"id":5,"name":"Panel","parent":4,"components":[
            {"type":"RectBox","anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[0,0]},
            {"type":"Image"},
            {"type":"Toggle","onValueChanged":[
                {"target":5,"component":"GlobalVarChange","method":"ChangeToggle","args":["C"]}]},
            {"type":"GlobalVarChange","Chek":{"object":5,"type":"Toggle"},"Triger":2}]})"}));
        Recorder::calls().clear();
    }
    engine::Toggle& toggle() {
        return *world.scene().find("Panel")->getComponent<engine::Toggle>();
    }
    /// A press and a release of the mouse over the toggle, one frame each.
    void click() {
        ui.pointer({-1, {10, 10}, true});
        world.frames(1);
        ui.pointer({-1, {10, 10}, false});
        world.frames(1);
    }

    engine::UiSystem ui;
};

TEST_F(ToggleFlagTest, ClicksOnTheToggleSwitchTheFlagBothWays) {
    load();
    // Each value the toggle announces is the flag's value right after, stored and flushed.
    std::vector<std::string> seen;
    // Reads the flag at the moment of the announcement: "on C=true" can be recorded only if the
    // scene's own ChangeToggle call has run before this listener.
    toggle().onValueChanged.addListener([&](bool on) {
        seen.push_back(std::string(on ? "on" : "off") +
                       " C=" + (store().GetVariable("C") ? "true" : "false"));
    });
    click();
    EXPECT_TRUE(toggle().isOn());
    EXPECT_TRUE(store().GetVariable("C"));
    // The store is saved as one JSON string, searched here as plain text, so field order and the
    // absence of spaces matter. Only currentValue changes; defaultValue stays false.
    EXPECT_NE(onDisk().getString("Flags").find(
                  R"({"variableName":"C","defaultValue":false,"currentValue":true})"),
              std::string::npos);
    click();
    EXPECT_FALSE(toggle().isOn());
    EXPECT_FALSE(store().GetVariable("C"));
    // Set from code, the same event and the same path.
    toggle().setIsOn(true);
    EXPECT_TRUE(store().GetVariable("C"));
    EXPECT_EQ(seen, (std::vector<std::string>{"on C=true", "off C=false", "on C=true"}));
    // The trigger watches C alone, so its calls mirror the three flag changes one for one.
    EXPECT_EQ(Recorder::calls(), (Calls{"Door:true", "Door:false", "Door:true"}));

    // Without the event nothing is written: the store keeps its value.
    toggle().setIsOnWithoutNotify(false);
    EXPECT_TRUE(store().GetVariable("C"));
    EXPECT_EQ(Recorder::calls().size(), 3u);
}

TEST_F(FlagTriggerTest, DestroyedStoreReadsAsAbsent) {
    world.loadJson(scene({kStore, trigger(R"("AllTrue")", R"(["A"])"), kDoor}));
    world.scene().find("Flags")->destroy();
    // One frame lets the destruction finish before the store is looked for.
    world.frames(1);
    log.clear();
    trig().RecalculateState();
    EXPECT_TRUE(log.contains(LogLevel::Warning,
                             "GlobalVariablesManager.Instance is null. RecalculateState aborted."));
    // The single call dates from loading, when A was true; the aborted recalculation adds neither
    // "true" nor "false".
    EXPECT_EQ(Recorder::calls(), Calls{"Door:true"});
}

}  // namespace
