#include <gtest/gtest.h>

#include "app/host.h"
#include "dialogue/engine_link.h"
#include "dialogue/runtime.h"
#include "engine/core/log.h"
#include "engine/settings/settings_store.h"
#include "engine/ui/toggle.h"
#include "game/state/global_variables_manager.h"
#include "tests/support/temp_data_folder.h"
#include "tests/support/test_world.h"

namespace {

const char* kPanelScene = "tests/app/scenes/flag_toggle_panel.json";

/// The application's registry over a test world, with a settings store and the dialogue layer.
class AppSceneTest : public ::testing::Test {
protected:
    AppSceneTest() {
        engine::Log::setStderrEnabled(false);
        app::registerAllTypes(world.registry());
        world.engine.services().provide(&settings);
    }
    ~AppSceneTest() override { world.engine.services().remove<engine::SettingsStore>(); }

    engine::LoadResult loadPanel() {
        world.engine.unloadScene();
        return world.scenes.loader().loadFile(world.scene(), kPanelScene);
    }
    engine::SceneObject& lamp() { return *world.scene().find("Lamp", true); }

    test::TempDataFolder folder;
    dialogue::Runtime runtime;
    testing_support::TestWorld world;
    dialogue::EngineLink link{world.engine, runtime};
    engine::SettingsStore settings{folder / engine::SettingsStore::kFileName};
    engine::LogCapture log;
};

// A scene made of the flag store, a trigger and a UI toggle loads with the application's types,
// and the toggle drives the flag and through it the trigger's targets.
TEST_F(AppSceneTest, FlagPanelSceneLoadsAndItsToggleSwitchesTheFlag) {
    engine::LoadResult loaded = loadPanel();
    ASSERT_TRUE(loaded.ok) << loaded.error;
    EXPECT_EQ(loaded.objects.size(), 5u);
    EXPECT_FALSE(lamp().activeSelf()) << "the trigger evaluates when enabled: the flag is off";
    EXPECT_EQ(log.count(engine::LogLevel::Error, ""), 0);

    auto* toggle = world.scene().find("Lamp Switch")->getComponent<engine::Toggle>();
    ASSERT_NE(toggle, nullptr);
    toggle->setIsOn(true);
    EXPECT_TRUE(game::GlobalVariablesManager::Instance.get()->GetVariable("LampOn"));
    EXPECT_TRUE(lamp().activeSelf());
    EXPECT_EQ(
        engine::SettingsStore(folder / engine::SettingsStore::kFileName).getString("PanelFlags"),
        R"({"variables":[{"variableName":"LampOn","defaultValue":false,"currentValue":true}]})");

    // The stored flag is back after the scene is loaded again.
    ASSERT_TRUE(loadPanel().ok);
    EXPECT_TRUE(lamp().activeSelf());
    toggle = world.scene().find("Lamp Switch")->getComponent<engine::Toggle>();
    toggle->setIsOn(true);  // the toggle starts off: turning it on changes nothing stored
    toggle->setIsOn(false);
    EXPECT_FALSE(lamp().activeSelf());
}

}  // namespace
