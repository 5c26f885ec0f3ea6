// MyAnimMoveScript: the scripted hero walk — freeze, teleport and walked points once per
// rendered frame, the skip rule, conversations, and the final step also when cut short.
#include <gtest/gtest.h>

#include "game/world/my_anim_move_script.h"
#include "tests/game/world/world_fixture.h"

namespace world_test {
namespace {

using engine::Vec3;

// Plays scripted walks on a real player and follows the hero's position, the control flags, the
// pause variable and the recorded commands. The fixture puts the script's object at (1, 0, 0), so
// a point's world place is its local position plus one in x, unless the hero's own position is
// taken as the base. Points are added before a walk is started, and the start is followed by a
// wait of 0.05 s. Three signs mark a finished walk: movement allowed, the collider solid and the
// pause variable cleared.
class ScriptedWalkTest : public WorldTest {
protected:
    ScriptedWalkTest() {
        player = &hero({0, 0, 0});
        // The first collider starts as a trigger; the walk's end makes it solid.
        player->gameObject().getComponent<engine::BoxCollider>()->setTrigger(true);
        rec = object("Rec").addComponent<Recorder>();
        script = object("Walk", {1, 0, 0}).addComponent<game::MyAnimMoveScript>();
        script->Hero = &player->gameObject();
        steps(1);
    }
    // Adds a point that records its command, if given, and then "event" with its index. The
    // returned reference points into the vector and is valid until the next point is added, so
    // callers use it at once.
    game::PathPoint& point(Vec3 local, bool smooth, float delay = 0,
                           const char* command = nullptr) {
        game::PathPoint p;
        p.PathElementPosition = local;
        p.SmoothMove = smooth;
        p.Delay = delay;
        if (command) p.Command = std::string("Call(Rec, Recorder.Hit, ") + command + ")";
        size_t index = script->PathElements.size();
        // The index is copied into the listener, so the recorded number stays right when the
        // vector grows.
        p.onUse.addListener(
            [this, index] { rec->calls.push_back("event " + std::to_string(index)); });
        script->PathElements.push_back(p);
        return script->PathElements.back();
    }
    bool pauseOff() { return runtime.variables().boolean("System.PauseOff"); }
    bool solid() { return !player->gameObject().getComponent<engine::BoxCollider>()->isTrigger(); }
    void runUntilIdle(float dt = 0.02f) {
        // The limit of 1000 frames lets a walk that never ends fail the checks that follow instead
        // of hanging the run.
        for (int i = 0; i < 1000 && script->running(); ++i) world.frames(1, dt);
    }
    Vec3 heroAt() { return player->transform().position(); }

    game::Move2* player = nullptr;
    Recorder* rec = nullptr;
    game::MyAnimMoveScript* script = nullptr;
};

TEST_F(ScriptedWalkTest, TeleportsAndWalksThroughThePointsThenHandsControlBack) {
    // In the world the points are (1, 1, 0.5) and (2, 1, 0).
    point({0, 1, 0.5f}, false, 0.1f, "teleport");
    point({1, 1, 0}, true, 0, "walked");
    script->MovementSpeed = 2;
    script->StarMoves();
    EXPECT_TRUE(script->running());
    EXPECT_FALSE(player->Movement);
    EXPECT_TRUE(pauseOff());
    // Two steps are 0.04 s, just short of the start wait; the next two pass it.
    steps(2);
    EXPECT_EQ(heroAt(), Vec3(0, 0, 0)) << "the walk starts after 0.05 s";
    steps(2);
    EXPECT_EQ(heroAt(), Vec3(1, 1, 0.5f)) << "teleported, all three coordinates";
    EXPECT_EQ(rec->calls, (std::vector<std::string>{"teleport", "event 0"}));
    // The delay of 0.1 s is five steps, so by the end of the sixth the second point is being
    // walked.
    steps(6);  // the point's delay
    EXPECT_TRUE(player->_timelineMove) << "walking the second point";
    EXPECT_GT(heroAt().x, 1.0f);
    // The walk does not carry the teleport's z of 0.5 along.
    EXPECT_EQ(heroAt().z, 0.0f);
    EXPECT_FALSE(player->Movement);
    runUntilIdle();
    EXPECT_NEAR(heroAt().x, 2.0f, 0.03f);
    EXPECT_EQ(rec->calls, (std::vector<std::string>{"teleport", "event 0", "walked", "event 1"}));
    EXPECT_FALSE(player->_timelineMove);
    EXPECT_TRUE(player->Movement);
    EXPECT_TRUE(solid());
    EXPECT_FALSE(pauseOff());
}

TEST_F(ScriptedWalkTest, WalksOncePerRenderedFrameOnTheFramesTimeStep) {
    point({5, 0, 0}, true);
    script->StarMoves();
    world.frames(2, 0.05f);  // start wait over, first walking pass done
    float before = heroAt().x;
    world.frames(1, 0.05f);  // two or three physics steps, one walking pass
    // The default speed is 1 unit per second, so a 0.05 s frame moves 0.05. Moving in physics
    // steps of 0.02 s would give 0.04 or 0.06 instead.
    EXPECT_NEAR(heroAt().x - before, 0.05f, 1e-5f);
    world.frames(1, 0.01f);
    EXPECT_NEAR(heroAt().x - before, 0.06f, 1e-5f);
}

TEST_F(ScriptedWalkTest, AWalkedPointTheHeroAlreadyStandsOnIsPassedOver) {
    // The point lies at (1, 0) in the world, 0.02 away, which is near enough to count as reached.
    player->transform().setPosition({1.02f, 0, 0});
    point({0, 0, 0}, true, 5, "skipped");
    script->StarMoves();
    // 0.08 s covers the start wait but is far below the point's 5 s delay, so an idle script
    // proves the delay was skipped.
    steps(4);
    EXPECT_FALSE(script->running()) << "no delay either";
    EXPECT_TRUE(rec->calls.empty()) << "no sequence, no event";
    EXPECT_TRUE(player->_timelineMove) << "left on by the skipped point";
    EXPECT_TRUE(player->Movement);
}

TEST_F(ScriptedWalkTest, AnEmptyPathReleasesTheHeroAfterTheStartWait) {
    script->StarMoves();
    script->StarMoves();  // ignored while running
    steps(2);
    EXPECT_TRUE(script->running());
    steps(2);
    EXPECT_FALSE(script->running());
    EXPECT_TRUE(player->Movement);
    EXPECT_TRUE(solid());
    EXPECT_FALSE(pauseOff());
}

TEST_F(ScriptedWalkTest, AllowInConversationWaitsForTheConversationToEnd) {
    // The line waits for a message that nobody sends, so the conversation stays open until the
    // test stops it.
    ASSERT_TRUE(runtime.loadDatabaseText(
        R"db({"actors": [{"name": "Player", "player": true}, {"name": "Npc"}],
        "conversations": [{"title": "Chat", "actor": "Player", "conversant": "Npc",
                           "entries": [{"id": 0, "links": [1]}, {"id": 1, "text": "Hi", "sequence": "WaitFor(never)"}]}]})db",
        "chat db"));
    struct Case {
        bool allow;
        bool movesDuringConversation;
    };
    // The flag works against its name: true holds the walk until the conversation ends, false lets
    // it run meanwhile.
    for (Case c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.allow);
        player->transform().setPosition({0, 0, 0});
        script->PathElements.clear();
        point({0, 2, 0}, true).AllowInConversation = c.allow;
        ASSERT_TRUE(runtime.startConversation("Chat"));
        script->StarMoves();
        // 0.2 s is well past the start wait, so a hero still at y = 0 is being held by the
        // conversation.
        steps(10);
        EXPECT_EQ(heroAt().y > 0, c.movesDuringConversation);
        runtime.stopConversation();
        runUntilIdle();
        EXPECT_NEAR(heroAt().y, 2.0f, 0.03f);
    }
}

TEST_F(ScriptedWalkTest, AWalkCutShortStillRunsItsFinalStep) {
    struct Case {
        const char* name;
        void (*cut)(game::MyAnimMoveScript&);
        bool heroGone;
    };
    // The row that destroys the hero must stay last, because the rows before it go on using the
    // same player.
    const Case cases[] = {
        {"object deactivated", [](game::MyAnimMoveScript& s) { s.gameObject().setActive(false); },
         false},
        {"script destroyed", [](game::MyAnimMoveScript& s) { s.scene().destroy(s); }, false},
        {"object destroyed", [](game::MyAnimMoveScript& s) { s.gameObject().destroy(); }, false},
        {"hero destroyed first", [](game::MyAnimMoveScript& s) { s.Hero->destroy(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous row ended with its script gone, so a new one is made at the same place with
        // an empty path.
        if (!script) {
            script = object("Walk", {1, 0, 0}).addComponent<game::MyAnimMoveScript>();
            script->Hero = &player->gameObject();
        }
        // Made a trigger again for each row; otherwise the solid collider left by the row before
        // would pass the check.
        player->gameObject().getComponent<engine::BoxCollider>()->setTrigger(true);
        // Ten units out in the world at 1 unit per second, so ten steps cannot finish the walk and
        // the cut happens on the way.
        point({9, 0, 0}, true);
        script->StarMoves();
        steps(10);
        ASSERT_TRUE(player->_timelineMove);
        ASSERT_FALSE(player->Movement);
        // This reference becomes empty when the script is destroyed, unlike the plain pointer, so
        // it can be asked afterwards whether the script survived.
        engine::Ref<game::MyAnimMoveScript> alive(script);
        c.cut(*script);
        // Requested removals are carried out during this step.
        steps(1);
        EXPECT_FALSE(pauseOff());
        // The player pointer is no longer valid in this row, so the checks on the hero are left
        // out.
        if (c.heroGone) {
            EXPECT_FALSE(alive->running());
            EXPECT_EQ(scene->find("Hero", true), nullptr);
            continue;
        }
        EXPECT_TRUE(player->Movement) << "control released";
        EXPECT_TRUE(solid());
        float x = heroAt().x;
        steps(5);
        EXPECT_EQ(heroAt().x, x) << "the walk is over";
        // Deactivation leaves the script alive. It is started once more to show that no state of
        // the cut walk blocks it, then destroyed so that the next row begins without it.
        if (auto* s = alive.get()) {
            EXPECT_FALSE(s->running());
            s->gameObject().setActive(true);
            s->StarMoves();
            EXPECT_TRUE(s->running()) << "it can start again";
            s->gameObject().destroy();
            steps(1);
        }
        script = nullptr;
    }
}

TEST_F(ScriptedWalkTest, DisablingTheScriptLeavesItsWalkRunning) {
    point({1, 0, 0}, true);
    script->StarMoves();
    // 0.06 s is just past the start wait, so the script is disabled with nearly the whole walk
    // ahead.
    steps(3);
    script->setEnabled(false);
    runUntilIdle();
    EXPECT_NEAR(heroAt().x, 2.0f, 0.03f);
    EXPECT_TRUE(player->Movement);
}

TEST_F(ScriptedWalkTest, MoveThisToCharTakesThePointsFromWhereTheHeroStands) {
    script->MoveThisToChar = true;
    point({0, 1, 0}, false);
    // Starting twice with one path shows that the base is taken anew for each walk: (0, 0) leads
    // to (0, 1) and (-3, 2) to (-3, 3). The script's own place at x = 1 plays no part.
    for (Vec3 start : {Vec3{0, 0, 0}, Vec3{-3, 2, 0}}) {
        SCOPED_TRACE(start.x);
        player->transform().setPosition(start);
        script->StarMoves();
        runUntilIdle();
        EXPECT_EQ(heroAt(), start + Vec3(0, 1, 0));
    }
}

}  // namespace
}  // namespace world_test
