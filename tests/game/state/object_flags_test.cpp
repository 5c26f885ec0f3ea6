/*
 * Checks a component that keeps the on/off state of watched objects in the settings, as 1 or 0
 * under the object's name, and applies it to the scene. Saved states are read while the scene
 * loads and again on ReloadStates; updates switch the object, write its key and flush at once. The
 * name is the only key, so objects that share one also share a saved state.
 */
#include <gtest/gtest.h>

#include "game/state/my_global_var.h"
#include "tests/game/state/state_fixture.h"

namespace {

using engine::LogLevel;

/// Watched: Lamp (2), Door (3), a second Door (4), and an empty slot.
const char* kScene = R"({"objects":[
    {"id":1,"name":"Keeper","components":[{"type":"MyGlobalVar","m_objectsToWatch":[2,null,3,4]}]},
    {"id":2,"name":"Lamp"},
    {"id":3,"name":"Door"},
    {"id":4,"name":"Door"},
    {"id":5,"name":"Other"}]})";

class ObjectFlagsTest : public state_test::StateTest {
protected:
    game::MyGlobalVar& keeper() {
        return *world.scene().find("Keeper")->getComponent<game::MyGlobalVar>();
    }
    /// Which watched objects are on, in scene order: e.g. "Lamp:1 Door:0 Door:1".
    std::string states() {
        std::string s;
        // Walks all objects instead of finding them by name, since a search for "Door" could not
        // tell the two apart.
        for (auto& o : world.scene().objects())
            if (o->name() == "Lamp" || o->name() == "Door")
                s += (s.empty() ? "" : " ") + o->name() + ":" + (o->activeSelf() ? "1" : "0");
        return s;
    }
};

// With no key saved a state reads as 0, so the watched objects go off. The null slot is passed
// over, and "Other", which is not in the list, stays on.
TEST_F(ObjectFlagsTest, FreshInstallSwitchesEveryWatchedObjectOff) {
    world.loadJson(kScene);
    EXPECT_EQ(states(), "Lamp:0 Door:0 Door:0");
    EXPECT_TRUE(world.scene().find("Other")->activeSelf());
    EXPECT_EQ(settings->size(), 0u) << "restoring writes nothing";
}

TEST_F(ObjectFlagsTest, StatesSurviveAReloadWithTheSameDataFolder) {
    world.loadJson(kScene);
    keeper().EnableObject("Lamp");
    EXPECT_EQ(states(), "Lamp:1 Door:0 Door:0");
    EXPECT_EQ(onDisk().getInt("Lamp", -1), 1) << "flushed at once";

    unloadScene();
    // Must come before the scene is loaded, because the states are restored during loading.
    openSettings();  // a new run reads the file
    world.loadJson(kScene);
    EXPECT_EQ(states(), "Lamp:1 Door:0 Door:0");
    keeper().DisableObject("Lamp");
    EXPECT_EQ(onDisk().getInt("Lamp", -1), 0);
}

TEST_F(ObjectFlagsTest, SameNameSwitchesTheFirstAndReloadSwitchesBoth) {
    world.loadJson(kScene);
    // Only object 3, the first match, is switched, but the value goes under the shared key "Door".
    // ReloadStates then reads that key for objects 3 and 4 alike, so both come on.
    keeper().UpdateObjectState("Door", true);
    EXPECT_EQ(states(), "Lamp:0 Door:1 Door:0");
    keeper().ReloadStates();
    EXPECT_EQ(states(), "Lamp:0 Door:1 Door:1");
}

TEST_F(ObjectFlagsTest, UnknownNameWritesNothingButStillFlushes) {
    world.loadJson(kScene);
    std::vector<std::string> seen;
    // Listening starts after loading, so the list holds just what EnableObject causes.
    settings->valueSet.addListener([&](const std::string& key) { seen.push_back("set " + key); });
    settings->saved.addListener([&](bool ok) { seen.push_back(ok ? "saved" : "save failed"); });
    keeper().EnableObject("Other");  // not watched
    EXPECT_EQ(states(), "Lamp:0 Door:0 Door:0");
    EXPECT_FALSE(settings->hasKey("Other"));
    EXPECT_EQ(seen, std::vector<std::string>{"saved"}) << "nothing set, the save asked anyway";
}

TEST_F(ObjectFlagsTest, EnableAllAndResetAll) {
    world.loadJson(kScene);
    keeper().EnableAllObjects();
    EXPECT_EQ(states(), "Lamp:1 Door:1 Door:1");
    EXPECT_EQ(onDisk().getInt("Door", -1), 1);
    keeper().ResetAllStates();
    EXPECT_EQ(states(), "Lamp:0 Door:0 Door:0");
    EXPECT_EQ(onDisk().getInt("Lamp", -1), 0);
    EXPECT_EQ(onDisk().getInt("Door", -1), 0);
}

TEST_F(ObjectFlagsTest, CalledFromSceneEventsByName) {
    world.loadJson(kScene);
    auto& type = *world.registry().find("MyGlobalVar");
    // The arguments are passed in the method's order, name then state, each with its matching
    // type.
    std::vector<engine::Value> args{std::string("Lamp"), true};
    EXPECT_TRUE(world.registry().call(keeper(), "UpdateObjectState", args));
    EXPECT_EQ(states(), "Lamp:1 Door:0 Door:0");
    EXPECT_TRUE(type.hasMethod("ResetAllStates"));
}

TEST_F(ObjectFlagsTest, NoSettingsStoreIsAnErrorNamingIt) {
    // Removed before loading, as the restore that reports the error runs during it.
    world.engine.services().remove<engine::SettingsStore>();
    world.loadJson(kScene);
    EXPECT_TRUE(log.contains(LogLevel::Error,
                             "MyGlobalVar.ReloadStates on 'Keeper': no settings store, object "
                             "states are not read or written"));
    keeper().EnableObject("Lamp");
    EXPECT_EQ(log.count(LogLevel::Error, "MyGlobalVar.UpdateObjectState on 'Keeper'"), 1);
}

}  // namespace
