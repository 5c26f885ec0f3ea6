// The scripted-scene road with the real dialogue layer: an entry's sequence starts a cut-scene
// walk of the player and waits for "go"; the player walks in physics steps; the StopHere point's
// "go" lets the conversation show its next line, and only that one.
#include <gtest/gtest.h>

#include "game/world/timeline_mover.h"
#include "tests/game/world/world_fixture.h"

namespace world_test {
namespace {

// Runs a short conversation against a real mover, player and recorder to check how a walk and the
// dialogue wait for one another. Entry 1 starts the walk through its sequence and then blocks on
// "go"; the mover sends that message on reaching its StopHere point, which releases entry 2. Entry
// 2 waits for the same message, so a surplus "go" would be visible as a third line. Shown lines
// are collected by a listener and point commands by the recorder.
constexpr const char* kDatabase = R"json({
  "actors": [{"name": "Player", "player": true}, {"name": "Guide"}],
  "conversations": [{"title": "Walk", "actor": "Player", "conversant": "Guide", "entries": [
    {"id": 0, "links": [1]},
    {"id": 1, "actor": "Guide", "text": "Follow me.",
     "sequence": "Call(Path, TimelineMover.StartIndexPos, 0); WaitFor(go)", "links": [2]},
    {"id": 2, "actor": "Guide", "text": "Here we are.", "sequence": "WaitFor(go)", "links": [3]},
    {"id": 3, "actor": "Guide", "text": "Look around."}]}]})json";

class DialogueRoadTest : public WorldTest {
protected:
    DialogueRoadTest() {
        EXPECT_TRUE(runtime.loadDatabaseText(kDatabase, "road db"));
        runtime.addLineListener([this](const dialogue::Line& line) { shown.push_back(line.text); });
        player = &hero({0, 0, 0});
        object("Guide", {3, 0, 0});
        rec = object("Rec").addComponent<Recorder>();
        // The object sits at y = 1 and its points at y = -1, so in the world they lie at (1, 0)
        // and (2, 0), on the hero's own height.
        engine::SceneObject& path = object("Path", {0, 1, 0});
        mover = path.addComponent<game::TimelineMover>();
        mover->Hero = &player->gameObject();
        mover->MovementSpeeds = 2.5f;  // 0.05 per physics step
        game::TimelinePath first;
        first.PathElementPosition = {1, -1, 0};
        first.Command = "Call(Rec, Recorder.Hit, first)";
        game::TimelinePath stop;
        stop.PathElementPosition = {2, -1, 0};
        stop.StopHere = true;
        stop.ContinueDialogueAfterThis = true;
        stop.Command = "Call(Rec, Recorder.Hit, stop)";
        mover->PathElements = {first, stop};
        // Lets the mover start before a sequence calls it.
        steps(1);
    }
    const std::vector<std::string>& lines() const { return shown; }

    std::vector<std::string> shown;
    game::Move2* player = nullptr;
    game::TimelineMover* mover = nullptr;
    Recorder* rec = nullptr;
};

TEST_F(DialogueRoadTest, TheStopHerePointsGoShowsTheNextLineAndOnlyThatOne) {
    // Movement has to be false here, otherwise finding it true after the walk begins would prove
    // nothing.
    player->ActiveMove(false);  // frozen beforehand: StartIndexPos leaves control allowed
    ASSERT_TRUE(
        runtime.startConversation("Walk", bridge.findObject("Hero"), bridge.findObject("Guide")));
    steps(1);
    ASSERT_EQ(lines().size(), 1u);
    EXPECT_EQ(lines()[0], "Follow me.");
    EXPECT_TRUE(mover->_moving) << "the entry's sequence started the walk";
    EXPECT_TRUE(player->Movement) << "StartIndexPos reset the controller";

    // The hero walks 0.05 units per physics step toward (1, 0), then toward (2, 0).
    float x = player->transform().position().x;
    steps(4);
    EXPECT_NEAR(player->transform().position().x - x, 0.2f, 1e-4f);
    // Two units at 0.05 per step take about 40 steps; the limit of 200 ends the loop if the walk
    // never finishes.
    for (int i = 0; i < 200 && mover->_moving; ++i) {
        steps(1);
        // The step that arrives may show the second line at once, so the count is checked just
        // while the walk goes on.
        if (mover->_moving) {
            EXPECT_EQ(lines().size(), 1u) << "no \"go\" before the StopHere point";
        }
    }
    ASSERT_FALSE(mover->_moving);
    EXPECT_NEAR(player->transform().position().x, 2.0f, 1e-5f);
    EXPECT_NEAR(player->transform().position().y, 0.0f, 1e-5f);
    EXPECT_EQ(rec->calls, (std::vector<std::string>{"first", "stop"}));

    ASSERT_EQ(lines().size(), 2u) << "\"go\" arrived in the step that reached the point";
    EXPECT_EQ(lines()[1], "Here we are.");
    // Entry 2 is waiting for "go" during these steps, so a message left over from the arrival
    // would bring up the third line.
    steps(100);
    EXPECT_EQ(lines().size(), 2u) << "both \"go\" messages of that step woke the first entry only";
    EXPECT_EQ(runtime.activeEntry(), 2);
    // The index stays on the last point instead of moving past it.
    EXPECT_EQ(mover->TargetPositionIndex, 1);

    // A fresh "go" sent by hand shows that entry 2 was held by its own wait and that the
    // conversation can still advance.
    runtime.sendSequenceMessage("go");
    steps(2);
    ASSERT_EQ(lines().size(), 3u);
    EXPECT_EQ(lines()[2], "Look around.");
}

}  // namespace
}  // namespace world_test
