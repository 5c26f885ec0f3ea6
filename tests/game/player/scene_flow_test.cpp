// The menu's scene flow: the fader on creation, play's fade, wait and asynchronous load, the
// start position handed over in the shared record, a second press, quitting.
#include <gtest/gtest.h>

#include "engine/scene/platform.h"
#include "game/player/main_menu.h"
#include "tests/game/player/player_fixture.h"

namespace player_test {
namespace {

using engine::Vec2;

// PlayerWorld is a base, so the whole world exists before this constructor body runs; that lets
// the content root and build list be switched before any scene is loaded.
class SceneFlowTest : public ::testing::Test, public PlayerWorld {
protected:
    // Every scene that finishes loading adds its name to loaded, in order. The menu counts too, so
    // each expected list starts with "Main Menu".
    SceneFlowTest() {
        useTestContent();
        world.scenes.sceneLoaded.addListener(
            [this](engine::Scene& s) { loaded.push_back(s.name()); });
    }
    /// Opens the menu scene (build index 0) and returns its MainMenu.
    game::MainMenu& openMenu() {
        EXPECT_TRUE(world.scenes.loadScene(0));
        auto* menu = scene().findFirst<game::MainMenu>();
        // ASSERT macros contain a plain return and do not compile in a function that returns a
        // reference, hence EXPECT here.
        EXPECT_NE(menu, nullptr);
        return *menu;
    }
    /// Presses Play as the menu's button does: through the registry, by method name.
    void pressPlay() {
        // The menu is looked up afresh on each press, so no reference from an earlier scene is
        // needed. A failed ASSERT leaves only this helper, not the test that called it.
        auto* menu = scene().findFirst<game::MainMenu>();
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(world.registry().call(*menu, "PlayGame", {}));
    }
    // Objects marked for destruction stay in the scene's list until the frame ends, so they are
    // filtered out. The result keeps the list's order: the opening fader comes first, those added
    // by presses after it.
    std::vector<engine::SceneObject*> faders() {
        std::vector<engine::SceneObject*> out;
        for (auto& o : scene().objects())
            if (o->name() == "Fader" && !o->destroyRequested()) out.push_back(o.get());
        return out;
    }
    // Goes through the world's own asset cache, so this is the very object the scenes hold: a
    // write by the menu shows up here without a reload.
    std::shared_ptr<game::VectorValue> record() {
        return world.assets.load<game::VectorValue>("records/start_position.json");
    }

    std::vector<std::string> loaded;
    engine::LogCapture log;
};

TEST_F(SceneFlowTest, TheFaderIsShownOnCreationAndRemovedAfterTwoSeconds) {
    openMenu();
    ASSERT_EQ(faders().size(), 1u);
    EXPECT_EQ(faders()[0]->transform().position(), (engine::Vec3{0, 0, 0}));
    // The two runs bracket the removal: at 1.9 s the fader must still be there, at 2.1 s it must
    // be gone. The exact frame is left open.
    world.runFor(1.9f);
    EXPECT_EQ(faders().size(), 1u);
    world.runFor(0.2f);
    EXPECT_TRUE(faders().empty());
}

TEST_F(SceneFlowTest, PlayStoresThePositionFadesWaitsAndLoadsTheGameScene) {
    openMenu();
    frames(1);
    pressPlay();
    EXPECT_EQ(record()->initialValue, (Vec2{5, 4}));
    // Fatal on failure, because the next line indexes the second fader.
    ASSERT_EQ(faders().size(), 2u);
    engine::SceneObject* fade = faders()[1];
    // The animation state is read only after a frame has run, so that the controllers have been
    // updated since the press.
    frames(1);
    EXPECT_TRUE(fade->getComponent<engine::AnimationController>()->isInState("FadeIn"));
    // The press adds a fader of its own; the opening one is not reused and stays in its clear
    // state.
    EXPECT_TRUE(faders()[0]->getComponent<engine::AnimationController>()->isInState("Clear"));

    world.runFor(1.44f);  // 1.46 s of game time since the press
    EXPECT_FALSE(world.scenes.loadPending());
    EXPECT_EQ(world.scenes.activeSceneName(), "Main Menu");
    // This brings the total to about 1.56 s, so the wait has to end and the load has to finish
    // between 1.46 s and here.
    world.runFor(0.1f);
    EXPECT_EQ(world.scenes.activeSceneName(), "Game");
    EXPECT_EQ(loaded, (std::vector<std::string>{"Main Menu", "Game"}));

    frames(1);  // the hero is placed before its first frame
    auto* hero = scene().findFirst<game::Move2>();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->transform().position(), (engine::Vec3{5, 4, 0}));
    // Comparing shared pointers compares addresses, so a second record with equal values would
    // fail.
    EXPECT_EQ(hero->startingPos, record());  // the one record both scenes refer to
}

TEST_F(SceneFlowTest, TheRecordIsLoadedOnceAndResetOnlyByItsLoad) {
    // The file says initialValue (0, 0); loading copies defaultValue (3, -2) over it.
    game::MainMenu& menu = openMenu();
    ASSERT_TRUE(menu.playerStorage);
    EXPECT_EQ(menu.playerStorage->initialValue, (Vec2{3, -2}));
    // (7, 7) matches neither the file's initialValue nor its defaultValue, so the hero's position
    // below tells which source was used.
    menu.playerStorage->initialValue = {7, 7};
    // Loads the game scene directly by build index. Going through play would store (5, 4) and hide
    // the value under test.
    EXPECT_TRUE(world.scenes.loadScene(1));
    frames(1);
    auto* hero = scene().findFirst<game::Move2>();
    EXPECT_EQ(hero->transform().position(), (engine::Vec3{7, 7, 0}));  // not reloaded, not reset

    // A fresh process (a new cache) loads it afresh: the default again.
    engine::AssetCache other(world.assets.contentRoot());
    // A new cache can read the record only once the loader for its type is registered.
    game::registerPlayerAssetLoaders(other);
    EXPECT_EQ(other.load<game::VectorValue>("records/start_position.json")->initialValue,
              (Vec2{3, -2}));
}

TEST_F(SceneFlowTest, AGlobalTimeScaleOfZeroHoldsTheLoad) {
    openMenu();
    world.time().timeScale = 0;
    pressPlay();
    // Five seconds is far beyond the usual wait of about 1.5 s, so a wait on unscaled time would
    // have loaded the game by now.
    world.runFor(5);
    EXPECT_FALSE(world.scenes.loadPending());
    EXPECT_EQ(world.scenes.activeSceneName(), "Main Menu");
    world.time().timeScale = 1;
    // Long enough for the complete wait, counted from the moment time runs again.
    world.runFor(1.6f);
    EXPECT_EQ(world.scenes.activeSceneName(), "Game");
}

TEST_F(SceneFlowTest, ASecondPressStartsASecondFadeAndLoadAndTheLaterWins) {
    openMenu();
    pressPlay();
    pressPlay();
    EXPECT_EQ(faders().size(), 3u);  // the opening one and one per press
    world.runFor(1.6f);
    // Both presses run their own wait and load, so "Game" is reported twice. The single hero found
    // below shows that the second load replaced the first scene instead of adding to it.
    EXPECT_EQ(loaded, (std::vector<std::string>{"Main Menu", "Game", "Game"}));
    EXPECT_FALSE(world.scenes.loadPending());
    frames(1);
    auto heroes = scene().findAll<game::Move2>();
    ASSERT_EQ(heroes.size(), 1u);
    EXPECT_EQ(heroes[0]->transform().position(), (engine::Vec3{5, 4, 0}));
}

// Each case removes one thing from a freshly opened menu, then plays. A null logged means that
// neither an error nor a warning may appear.
TEST_F(SceneFlowTest, MissingPiecesAreReportedAndPlayStillLoads) {
    struct Case {
        const char* name;
        std::function<void(game::MainMenu&)> spoil;
        const char* logged;
    };
    const Case cases[] = {
        {"no fader: no fade, the wait and the load as usual",
         [](game::MainMenu& m) { m._sceneFader.clear(); }, nullptr},
        {"a fader template that does not exist",
         [](game::MainMenu& m) { m._sceneFader = "no_such_fader"; }, "no_such_fader.json"},
        {"no record: the position cannot be stored",
         [](game::MainMenu& m) { m.playerStorage.reset(); },
         "MainMenu on 'Menu': no playerStorage record set"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // From the second case on, this leaves the game scene the previous case ended in, and the
        // new menu has its fields as the scene file sets them.
        game::MainMenu& menu = openMenu();
        k.spoil(menu);
        // Cleared after the menu has opened, so only messages from the press are counted.
        log.clear();
        menu.PlayGame();
        if (k.logged) {
            EXPECT_EQ(log.count(engine::LogLevel::Error, k.logged), 1);
        } else {
            EXPECT_EQ(log.count(engine::LogLevel::Error) + log.count(engine::LogLevel::Warning), 0);
        }
        world.runFor(1.6f);
        EXPECT_EQ(world.scenes.activeSceneName(), "Game");
    }
}

TEST_F(SceneFlowTest, ExitQuitsTheApplication) {
    game::MainMenu& menu = openMenu();
    EXPECT_FALSE(world.platform.quitRequested());
    // Called by name through the registry, so the test also fails if ExitGame is not registered.
    // Quitting shows up as a request on the test platform, and the test process goes on.
    EXPECT_TRUE(world.registry().call(menu, "ExitGame", {}));
    EXPECT_TRUE(world.platform.quitRequested());
}

}  // namespace
}  // namespace player_test
