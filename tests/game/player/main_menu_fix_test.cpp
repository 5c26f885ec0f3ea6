// MainMenuFix: the quest-log hotkey and the quest tracker follow the scene they are in.
#include "game/player/main_menu_fix.h"

#include <gtest/gtest.h>

#include "dialogue/quest_log_hotkey.h"
#include "dialogue/quest_tracker.h"
#include "tests/game/player/player_fixture.h"

namespace player_test {
namespace {

// Builds small scenes from JSON and checks that MainMenuFix switches the quest-log hotkey and the
// quest tracker off in the menu scene and on elsewhere, provided both are present. open() replaces
// the scene and loads the parts; the component acts as it is created, so hotkey() and tracker()
// show the result straight after, without a frame.
class MainMenuFixTest : public ::testing::Test, public PlayerWorld {
protected:
    /// Opens a scene named `name` holding the given parts, the fix last.
    void open(const std::string& name, bool hotkey, bool tracker, bool hotkeyEnabled = true,
              bool trackerVisible = true) {
        world.engine.setScene(world.engine.makeScene(name));
        nlohmann::json objects = nlohmann::json::array();
        // Numbers the parts that are present: with both, MainMenuFix gets id 3, with one of them
        // id 2.
        int id = 1;
        if (hotkey)
            objects.push_back(
                {{"id", id++},
                 {"name", "Hotkey"},
                 {"components", {{{"type", "QuestLogHotkey"}, {"enabled", hotkeyEnabled}}}}});
        if (tracker)
            objects.push_back(
                {{"id", id++},
                 {"name", "Tracker"},
                 {"components", {{{"type", "QuestTracker"}, {"visible", trackerVisible}}}}});
        // Has to come last, because the component looks for the two parts when it is made and does
        // not adapt one that appears later.
        objects.push_back(
            {{"id", id++}, {"name", "Fix"}, {"components", {{{"type", "MainMenuFix"}}}}});
        world.loadJson(nlohmann::json{{"objects", objects}}.dump());
    }
    dialogue::QuestLogHotkey* hotkey() { return scene().findFirst<dialogue::QuestLogHotkey>(); }
    dialogue::QuestTracker* tracker() { return scene().findFirst<dialogue::QuestTracker>(); }
};

TEST_F(MainMenuFixTest, TheMenuIsTheSceneNamedExactlyMainMenu) {
    struct Case {
        const char* scene;
        bool inMenu;
    };
    // Letter case and every space count, including a leading, trailing or doubled one.
    const Case cases[] = {{"Main Menu", true},   {"Main menu", false},  {"main menu", false},
                          {"Main Menu ", false}, {" Main Menu", false}, {"MainMenu", false},
                          {"Main  Menu", false}, {"Game", false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string("'") + k.scene + "'");
        // Start from the opposite of what the fix should leave.
        open(k.scene, true, true, k.inMenu, k.inMenu);
        // Both parts begin in the opposite state: on in "Main Menu", off in "Game". Doing nothing
        // would therefore fail in either.
        EXPECT_EQ(hotkey()->enabled(), !k.inMenu);
        EXPECT_EQ(tracker()->isVisible(), !k.inMenu);
    }
}

TEST_F(MainMenuFixTest, WithEitherPartMissingNothingChanges) {
    open("Main Menu", true, false);
    EXPECT_TRUE(hotkey()->enabled());
    open("Main Menu", false, true);
    EXPECT_TRUE(tracker()->isVisible());
    // Outside the menu the hotkey would be switched on, but without a tracker it stays off as
    // loaded.
    open("Game", true, false, false);
    EXPECT_FALSE(hotkey()->enabled());
}

TEST_F(MainMenuFixTest, ItActsOnceOnCreationAndAgainWhenAsked) {
    open("Main Menu", true, false);
    auto* late = scene().createObject("Late Tracker").addComponent<dialogue::QuestTracker>();
    EXPECT_TRUE(late->isVisible());  // made after the fix: not adapted
    EXPECT_TRUE(hotkey()->enabled());
    auto* fix = scene().findFirst<game::MainMenuFix>();
    // Asked by its registered name, it searches again, finds both parts this time and switches
    // both off.
    EXPECT_TRUE(world.registry().call(*fix, "MenuFix", {}));
    EXPECT_FALSE(late->isVisible());
    EXPECT_FALSE(hotkey()->enabled());
}

}  // namespace
}  // namespace player_test
