/*
 * Loads small scene files from a temporary content folder and checks which scene is active, which
 * component hooks ran and what was logged. Witness components, created from the JSON by their
 * registered type name, append their hooks to one shared journal that SetUp empties. The tests
 * start a load, step the world frame by frame, then compare the journal, the active scene name and
 * the load handle. A synchronous load shows its result on return, while an asynchronous one needs
 * later frames, so the number of frames stepped is part of what is asserted.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/scene/field_codecs.h"
#include "tests/support/temp_data_folder.h"
#include "tests/support/test_world.h"

namespace {

// File-wide because the registry creates the witnesses from a type name, which leaves a test no
// way to hand them a list of its own.
std::vector<std::string> journal;

/// Records its creation and destruction with its scene's name.
class Witness : public engine::Component {
public:
    void onCreate() override { journal.push_back("create " + scene().name() + "/" + name()); }
    void onSceneLoaded() override { journal.push_back("loaded " + name()); }
    void onStart() override { journal.push_back("start " + name()); }
    // Reads scene() during destruction, so the scene must still be alive and named when its
    // components are torn down.
    void onDestroy() override { journal.push_back("destroy " + scene().name() + "/" + name()); }
};

class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        journal.clear();
        world.registry().add<Witness>("Witness");
        auto root = content.path();
        std::filesystem::create_directories(root / "scenes");
        write(root / "scenes/menu.json",
              R"({"name":"Main Menu","objects":[{"id":1,"name":"M","components":[{"type":"Witness"}]}]})");
        write(root / "scenes/game.json",
              R"({"name":"Game","objects":[{"id":1,"name":"G","components":[{"type":"Witness"}]}]})");
        world.assets.setContentRoot(root);
        // The position in this list is the build index: 0 loads Main Menu, 1 loads Game, and
        // anything above 1 is out of range.
        world.scenes.setBuildList({"scenes/menu.json", "scenes/game.json"});
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next line loads it. An existing file is truncated, which lets tests replace a scene.
    static void write(const std::filesystem::path& p, const std::string& text) { std::ofstream(p) << text; }

    // Declared before world, so it is destroyed after it and the folder outlives its reader.
    test::TempDataFolder content;
    testing_support::TestWorld world;
};

TEST_F(SceneManagerTest, OldSceneIsDestroyedBeforeTheNewOneIsCreated) {
    ASSERT_TRUE(world.scenes.loadScene(0));
    world.frames(1);
    journal.clear();
    auto op = world.scenes.loadSceneAsync(1);
    EXPECT_FALSE(op->isDone) << "never completes at once";
    EXPECT_EQ(world.scenes.activeSceneName(), "Main Menu");
    world.frames(1);  // a later frame than the request's: switches at its end
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(world.scenes.activeSceneName(), "Game");
    // G arrived at the end of the previous frame; this one gives it a frame to start in.
    world.frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"destroy Main Menu/M", "create Game/G", "loaded G", "start G"}));
}

TEST_F(SceneManagerTest, OverlappingLoadsCompleteInOrderAndTheLastWins) {
    ASSERT_TRUE(world.scenes.loadScene(1));
    auto first = world.scenes.loadSceneAsync(0);
    auto second = world.scenes.loadSceneAsync(1);
    // One frame completes one request. Game was active before, so seeing Main Menu here proves the
    // first load really ran and was not dropped in favour of the second.
    world.frames(1);
    EXPECT_TRUE(first->isDone);
    EXPECT_FALSE(second->isDone);
    EXPECT_EQ(world.scenes.activeSceneName(), "Main Menu");
    world.frames(1);
    EXPECT_TRUE(second->isDone);
    EXPECT_EQ(world.scenes.activeSceneName(), "Game");
}

TEST_F(SceneManagerTest, BadBuildIndexAndBrokenFileAreReported) {
    engine::LogCapture log;
    EXPECT_FALSE(world.scenes.loadScene(7));
    EXPECT_EQ(log.count(engine::LogLevel::Error, "build index 7"), 1);
    write(content.path() / "scenes/menu.json", "{\"objects\": [");
    EXPECT_FALSE(world.scenes.loadScene(0));
    EXPECT_EQ(log.count(engine::LogLevel::Error, "menu.json': invalid JSON at byte"), 1);
    // The largest double is about 1.8e308, so both numbers overflow. The message quotes the
    // number, which keeps each count at 1 although one log spans both passes.
    for (const char* number : {"1e309", "-1e309"}) {
        write(content.path() / "scenes/menu.json",
              std::string(R"({"objects": [{"id": 1, "name": "M", "layer": )") + number + "}]}");
        EXPECT_FALSE(world.scenes.loadScene(0));
        EXPECT_EQ(log.count(engine::LogLevel::Error,
                            std::string("menu.json': invalid JSON (number overflow parsing '") +
                                number + "')"),
                  1);
    }
}

TEST_F(SceneManagerTest, ABuildListEntryThatLeavesTheContentFolderIsRefused) {
    struct Case {
        const char* entry;
        bool accepted;
    };
    // In the third entry "scenes" cancels the first "..", and the second one climbs out of the
    // root. The fourth is absolute, and joining an absolute path with operator/ discards the
    // folder on its left.
    const Case cases[] = {
        {"scenes/menu.json", true},
        {"../outside.json", false},
        {"scenes/../../outside.json", false},
        {"/etc/passwd", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        write(content.path() / "list.json", std::string(R"({"scenes": [")") + c.entry + "\"]}");
        engine::LogCapture log;
        EXPECT_EQ(world.scenes.loadBuildList(content.path() / "list.json"), c.accepted);
        EXPECT_EQ(log.count(engine::LogLevel::Error, "leaves the content folder"),
                  c.accepted ? 0 : 1);
    }
}

/// Counts the scenes the frame systems are told of.
class SceneCounter : public engine::FrameSystem {
public:
    int created = 0, destroyed = 0;
    void onSceneCreated(engine::Scene&) override { ++created; }
    void onSceneDestroyed(engine::Scene&) override { ++destroyed; }
};

TEST_F(SceneManagerTest, AFailedLoadKeepsTheOldScenePlayingAndSaysSo) {
    ASSERT_TRUE(world.scenes.loadScene(0));
    world.frames(1);
    journal.clear();
    SceneCounter systems;
    // Added after the menu was loaded, so both counters start at zero and any change must come
    // from the failed loads.
    world.engine.addSystem(&systems);
    engine::LogCapture log;
    // The file is valid JSON but its data is refused (an unknown component type).
    write(content.path() / "scenes/game.json",
          R"({"name":"Game","objects":[{"id":1,"name":"G","components":[{"type":"Nope"}]}]})");
    EXPECT_FALSE(world.scenes.loadScene(1));
    auto op = world.scenes.loadSceneAsync(1);
    world.frames(2);
    // isDone means the request is finished, not that it succeeded; the active scene name tells the
    // difference.
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(world.scenes.activeSceneName(), "Main Menu");
    ASSERT_NE(world.scene().find("M"), nullptr);
    EXPECT_TRUE(journal.empty()) << "the old scene saw no hook, the refused one never ran";
    // Two reports, one from the synchronous attempt and one from the asynchronous one.
    EXPECT_EQ(log.count(engine::LogLevel::Error, "unknown component type 'Nope'"), 2);
    EXPECT_EQ(log.count(engine::LogLevel::Error, "game.json' was not loaded; 'Main Menu' goes on"), 2);
    EXPECT_EQ(systems.created + systems.destroyed, 0) << "the systems heard of no trial scene";
    // The engine holds the address of a local that dies before the fixture's world, so it must be
    // taken out first.
    world.engine.removeSystem(&systems);
}

}  // namespace

namespace {

class Requester : public engine::Component {
public:
    std::shared_ptr<engine::AsyncLoad> op;
    void onFrame() override {
        // onFrame runs again in later frames; the check on op keeps it to a single request.
        if (!op) op = services().get<engine::SceneManager>()->loadSceneAsync(1);
    }
};

TEST_F(SceneManagerTest, ARequestMadeInsideAFrameSwitchesAtTheEndOfTheNextOne) {
    ASSERT_TRUE(world.scenes.loadScene(0));
    auto* r = world.scene().find("M")->addComponent<Requester>();
    world.frames(1);  // starts and requests in its first frame
    // Copies the shared handle out now, because the switch destroys M and its components, after
    // which r must not be touched.
    auto op = r->op;
    ASSERT_TRUE(op);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(world.scenes.activeSceneName(), "Main Menu");
    world.frames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(world.scenes.activeSceneName(), "Game");
}

}  // namespace
