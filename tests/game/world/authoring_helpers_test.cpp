// The authoring helpers: "Generate Timeline Paths" run as an authoring command on a scene file,
// and the debug event.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/scene/authoring.h"
#include "engine/settings/data_folder.h"
#include "game/world/timle_line_debugger.h"
#include "tests/game/world/world_fixture.h"
#include "tests/support/temp_data_folder.h"

namespace world_test {
namespace {

using nlohmann::json;
using AuthoringHelpersTest = WorldTest;

// The mover is turned 90 degrees and scaled 2, so points must be in its local space.
constexpr const char* kScene = R"({"name": "Edit", "objects": [
  {"id": 1, "name": "Path", "position": [1, 1, 0], "rotation": [0, 0, 90], "scale": [2, 2, 1],
   "components": [{"type": "TimelineMover", "MovementSpeeds": 3,
                   "PathElements": [{"PathElementPosition": [9, 9, 9], "Command": "old"}]}]},
  {"id": 2, "name": "Builder", "components": [{"type": "TimelinePathGenerator",
   "timelineMover": {"object": 1, "type": "TimelineMover"}, "parentWithSprites": 3}]},
  {"id": 3, "name": "Marks", "position": [5, 0, 0]},
  {"id": 4, "name": "A", "parent": 3, "position": [0, 1, 0], "components": [{"type": "SpriteRenderer"}]},
  {"id": 5, "name": "NoSprite", "parent": 3, "position": [3, 3, 0]},
  {"id": 6, "name": "B", "parent": 3, "position": [2, 0, 0], "components": [{"type": "SpriteRenderer"}]},
  {"id": 7, "name": "Grandchild", "parent": 6, "position": [1, 0, 0], "components": [{"type": "SpriteRenderer"}]},
  {"id": 8, "name": "Other", "components": [{"type": "NPCMover", "MovementSpeed": 4}]}
]})";

// Runs the command on a file on disk and checks the JSON it saves. The points come from the direct
// children that have a sprite, in child order, and they replace the old path instead of extending
// it.
TEST_F(AuthoringHelpersTest, GenerateTimelinePathsSavesTheSpriteChildrenAsPointsOfTheMover) {
    test::TempDataFolder dir;
    auto file = dir.path() / "edit.json";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the command reads it.
    std::ofstream(file) << kScene;
    json original = json::parse(kScene);
    ASSERT_TRUE(engine::runAuthoringCommand(world.engine, world.assets, file, "Builder",
                                            "GenerateTimelinePaths"));

    json doc = json::parse(*engine::readFile(file));
    // Objects are found by array position, which is the id minus one, so these checks also rely on
    // the saved file keeping the order of the objects.
    const json& mover = doc["objects"][0]["components"][0];
    ASSERT_EQ(mover["PathElements"].size(), 2u) << "no grandchildren, no children without a sprite";
    // The expected points undo the mover's position, then its rotation, then its scale. For A, (5,
    // 1) - (1, 1) = (4, 0), turned back by 90 degrees gives (0, -4), halved gives (0, -2). For B,
    // (6, -1) becomes (-1, -6) and then (-0.5, -3).
    struct Case {
        size_t index;
        float x, y;
    };
    // A at (5, 1) and B at (7, 0) in the world, seen from the turned and scaled mover.
    for (Case c : {Case{0, 0, -2}, Case{1, -0.5f, -3}}) {
        SCOPED_TRACE(c.index);
        const json& p = mover["PathElements"][c.index];
        EXPECT_NEAR(p["PathElementPosition"][0].get<float>(), c.x, 1e-5f);
        EXPECT_NEAR(p["PathElementPosition"][1].get<float>(), c.y, 1e-5f);
        EXPECT_NEAR(p["PathElementPosition"][2].get<float>(), 0, 1e-5f);
        // The remaining fields of a new point are saved with their default values; nothing is
        // carried over from the old element, whose command was "old".
        EXPECT_EQ(p["Wait"], 0);
        EXPECT_EQ(p["Command"], "");
        EXPECT_EQ(p["ContinueDialogueAfterThis"], false);
        EXPECT_EQ(p["StopHere"], false);
        EXPECT_EQ(p["onUse"], json::array());
    }
    EXPECT_EQ(mover["MovementSpeeds"], 3);
    EXPECT_EQ(doc["objects"][7], original["objects"][7])
        << "an object the command did not touch stays as it was";
    // Index 3 is A, whose position the command read: being a source of points must not change the
    // object.
    EXPECT_EQ(doc["objects"][3], original["objects"][3]);
}

// A missing reference and a parent without children end differently: the first leaves the old path
// alone, the second replaces it with an empty one. The command reports success in both cases.
TEST_F(AuthoringHelpersTest, GenerateTimelinePathsNeedsBothReferencesAndMayLeaveAnEmptyPath) {
    test::TempDataFolder dir;
    auto file = dir.path() / "edit.json";
    json scene = json::parse(kScene);
    scene["objects"][1]["components"][0]["parentWithSprites"] = nullptr;
    std::ofstream(file) << scene.dump();
    ASSERT_TRUE(engine::runAuthoringCommand(world.engine, world.assets, file, "Builder",
                                            "GenerateTimelinePaths"));
    json doc = json::parse(*engine::readFile(file));
    EXPECT_EQ(doc["objects"][0]["components"][0]["PathElements"][0]["Command"], "old")
        << "nothing happens";

    scene["objects"][1]["components"][0]["parentWithSprites"] = 5;  // no children at all
    // Writing the file again from `scene` also restores the old path element, so the empty array
    // found afterwards is the command's own result.
    std::ofstream(file) << scene.dump();
    ASSERT_TRUE(engine::runAuthoringCommand(world.engine, world.assets, file, "Builder",
                                            "GenerateTimelinePaths"));
    doc = json::parse(*engine::readFile(file));
    EXPECT_EQ(doc["objects"][0]["components"][0]["PathElements"], json::array());
}

// The first trigger has no listener and just warns; the second runs the listener and logs the
// call. The Info count of 1 after both triggers shows that the first one did not report a call.
TEST_F(AuthoringHelpersTest, TheDebugEventRunsItsTargetsOrWarnsThatItHasNone) {
    auto* rec = object("Rec").addComponent<Recorder>();
    auto* debugger = object("Debug").addComponent<game::TimleLineDebugger>();
    debugger->TriggerEvent();
    EXPECT_EQ(log.count(engine::LogLevel::Warning, "Событие onEventTriggered не назначено"), 1);
    debugger->onEventTriggered.addListener([&] { rec->calls.push_back("fired"); });
    debugger->TriggerEvent();
    EXPECT_EQ(rec->calls, std::vector<std::string>{"fired"});
    EXPECT_EQ(log.count(engine::LogLevel::Info, "Событие onEventTriggered вызвано"), 1);
}

}  // namespace
}  // namespace world_test
