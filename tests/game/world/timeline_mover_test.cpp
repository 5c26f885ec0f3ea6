// TimelineMover: the walk's order of point actions with and without Loop, StopHere and its two
// "go" messages, pauses that restart a stopped walk, StartIndexPos and its refusals.
#include "game/world/timeline_mover.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/game/world/world_fixture.h"

namespace world_test {
namespace {

using engine::Vec2;
using engine::Vec3;

// Each point made here logs its index in `actions`, so a test reads the walk's order from that
// list. `mover` and `walked` stay null until makeMover has run.
class TimelineMoverTest : public WorldTest {
protected:
    /// A mover at `at` walking `walker` (made here when null) along points 0.1 apart on x.
    game::TimelineMover& makeMover(int points, std::vector<float> waits = {}, Vec3 at = {},
                                   engine::SceneObject* walker = nullptr) {
        engine::SceneObject& o = object("Path", at);
        walked = walker ? walker : &object("Walker", at);
        mover = o.addComponent<game::TimelineMover>();
        mover->Hero = walked;
        mover->MovementSpeeds = 5;  // 0.1 per step: about one step per leg
        for (int i = 0; i < points; ++i) {
            game::TimelinePath p;
            p.PathElementPosition = {0.1f * static_cast<float>(i), 0, 0};
            p.Wait = static_cast<size_t>(i) < waits.size() ? waits[static_cast<size_t>(i)] : 0;
            p.onUse.addListener([this, i] { actions.push_back(i); });
            mover->PathElements.push_back(p);
        }
        steps(1);  // the mover starts
        return *mover;
    }
    // Tests `done` before each step, so a condition that already holds costs no frame. After
    // `limit` steps, 20 s of world time by default, it returns without a failure; the caller's
    // next check has to notice.
    void runUntil(const std::function<bool()>& done, int limit = 1000) {
        for (int i = 0; i < limit && !done(); ++i) steps(1);
    }
    void runUntilActions(size_t count) {
        runUntil([&] { return actions.size() >= count; });
    }

    engine::SceneObject* walked = nullptr;
    game::TimelineMover* mover = nullptr;
    std::vector<int> actions;
};

TEST_F(TimelineMoverTest, LoopingPathRunsEachEndTwiceAndTheIndexRunsOnePastIt) {
    makeMover(3).Loop = true;
    mover->StartIndexPos(0);
    // Ten actions cover a full round and more: up 0, 1, 2, the turn at 2, down 1, 0, the turn at
    // 0, then up again to the second turn at 2.
    runUntilActions(10);
    EXPECT_EQ(actions, (std::vector<int>{0, 1, 2, 2, 1, 0, 0, 1, 2, 2}));
}

TEST_F(TimelineMoverTest, WithoutLoopEveryPointPausesAndTheWalkStopsOnePastTheEnd) {
    makeMover(3, {0.1f, 0.1f, 0.1f});
    mover->StartIndexPos(0);
    runUntilActions(3);
    EXPECT_EQ(mover->TargetPositionIndex, 3);
    EXPECT_FALSE(mover->_moving) << "the last point's pause runs";
    runUntil([&] { return mover->_moving; });
    EXPECT_TRUE(mover->_moving);
    // After the pause the walk sets off with index 3, which has no point, and stops within these
    // steps without an action.
    steps(3);
    EXPECT_FALSE(mover->_moving);
    EXPECT_EQ(mover->TargetPositionIndex, 3);
    EXPECT_EQ(mover->positionTarget(), Vec3(0.2f, 0, 0)) << "the target stays on the last point";
    steps(20);
    EXPECT_EQ(actions, (std::vector<int>{0, 1, 2}));
}

TEST_F(TimelineMoverTest, StopHereSendsGoBeforeAndAfterThePointsAction) {
    auto* rec = object("Rec").addComponent<Recorder>();
    makeMover(3, {0, 5, 0});
    // The reference points into the vector's storage, so PathElements must not grow while it is in
    // use.
    game::TimelinePath& stop = mover->PathElements[1];
    stop.StopHere = true;
    stop.ContinueDialogueAfterThis = true;
    stop.Command = "Call(Rec, Recorder.Hit, command)";
    // A waiter from before the arrival, and one made by the point's event. The event lets woken
    // waiters go on at once: the first goes on there only if a "go" came before the action; the
    // second is woken only by a "go" after it (it goes on in the frame's dialogue update).
    runtime.playSequence("Call(Rec, Recorder.Hit, before)@go");
    stop.onUse.addListener([&] {
        runtime.update(0);
        rec->calls.push_back("event");
        runtime.playSequence("Call(Rec, Recorder.Hit, after)@go");
    });
    mover->StartIndexPos(0);
    runUntilActions(2);
    // runUntilActions returns right after the frame of the arrival, so a "go" sent a frame later
    // would leave "after" out of the list.
    EXPECT_EQ(rec->calls, (std::vector<std::string>{"command", "before", "event", "after"}));
    EXPECT_FALSE(mover->_moving);
    EXPECT_EQ(mover->TargetPositionIndex, 1) << "going forward the index stays on the point";
    steps(30);
    EXPECT_FALSE(mover->_moving) << "its Wait is not used going forward";
    EXPECT_EQ(actions, (std::vector<int>{0, 1}));
}

TEST_F(TimelineMoverTest, StopHereGoingBackwardMovesOnAndItsPauseRestartsTheWalk) {
    // Loop is needed to get a backward walk: the turn at point 2 sets back().
    makeMover(3, {0, 0.1f, 0}).Loop = true;
    mover->PathElements[1].StopHere = true;
    mover->StartIndexPos(2);
    runUntilActions(2);  // 2, then 2 again on turning
    ASSERT_EQ(actions, (std::vector<int>{2, 2}));
    ASSERT_TRUE(mover->back());
    runUntilActions(3);
    EXPECT_EQ(actions.back(), 1);
    EXPECT_FALSE(mover->_moving);
    EXPECT_EQ(mover->TargetPositionIndex, 0) << "going backward the index still moves on";
    runUntilActions(4);
    EXPECT_EQ(actions.back(), 0) << "the pause's end set the walk going again";
    EXPECT_TRUE(mover->back());
}

TEST_F(TimelineMoverTest, APauseEndingAfterAStopSetsTheWalkGoingAgain) {
    // Point 0's pause of 0.2 s lasts about ten steps and the leg to point 1 about one, so the stop
    // there comes well before the pause ends.
    makeMover(2, {0.2f, 0});
    mover->PathElements[1].StopHere = true;
    mover->StartIndexPos(0);
    steps(1);
    ASSERT_EQ(actions, std::vector<int>{0});
    ASSERT_FALSE(mover->_moving);  // point 0's pause
    mover->StartIndexPos(1);       // restarted meanwhile: walks to the StopHere point and stops
    runUntilActions(2);
    EXPECT_FALSE(mover->_moving);
    // The stop left the index on 1 and the hero on that point, so once the old pause sets the walk
    // going it arrives again and the action runs a second time.
    runUntilActions(3);
    EXPECT_EQ(actions, (std::vector<int>{0, 1, 1})) << "the pause's end arrives at the point again";
    EXPECT_FALSE(mover->_moving);
}

TEST_F(TimelineMoverTest, StartIndexPosResetsThePlayerControllerAndWalksFromTheNextStep) {
    game::Move2& player = hero({0, 0, 0});
    makeMover(3, {}, {}, &player.gameObject());
    mover->ChangeSpeed(1);
    // Movement, input and velocity get values that would still be there below if StartIndexPos
    // skipped the reset.
    player.ActiveMove(false);
    player.moveInput = {1, 0};
    player.rb2d->setVelocity({3, 0});
    mover->StartIndexPos(2);
    EXPECT_TRUE(player.Movement) << "ActiveMove false, then true";
    EXPECT_EQ(player.moveInput, Vec2(0, 0));
    EXPECT_EQ(player.rb2d->velocity(), Vec2(0, 0));
    EXPECT_FALSE(player._timelineMove) << "the mover never switches it on";
    EXPECT_EQ(mover->positionTarget(), Vec3(0.2f, 0, 0));
    EXPECT_EQ(player.transform().position().x, 0.0f);
    // Five steps of 0.02 s at speed 1 give 0.1, half the way to point 2; at makeMover's speed of 5
    // the hero would already be there.
    steps(5);
    EXPECT_NEAR(player.transform().position().x, 0.1f, 1e-5f)
        << "1 unit per second in physics steps";
}

TEST_F(TimelineMoverTest, StartIndexPosAfterTurningAtTheUpperEndKeepsGoingBackward) {
    makeMover(3).Loop = true;
    mover->StartIndexPos(0);
    runUntilActions(4);  // 0, 1, 2, 2: turned
    ASSERT_TRUE(mover->back());
    actions.clear();
    // The call sets the index but leaves the direction. Were that reset to forward, the walk would
    // turn at 2 again and log 2, 2, 1.
    mover->StartIndexPos(2);
    runUntilActions(3);
    EXPECT_EQ(actions, (std::vector<int>{2, 1, 0}));
}

TEST_F(TimelineMoverTest, StartIndexPosOutsideThePathOrWithoutHeroWarnsAndChangesNothing) {
    struct Case {
        const char* name;
        int index;
        bool withHero;
        const char* warning;
    };
    // Three points allow the indexes 0 to 2, so -1 and 3 are the nearest ones refused. Index 0 is
    // in range, which leaves the missing Hero as the reason in the last case.
    const Case cases[] = {
        {"below the path", -1, true, "StartIndexPos(-1) ignored: the path has 3 points"},
        {"past the path", 3, true, "StartIndexPos(3) ignored: the path has 3 points"},
        {"no hero", 0, false, "StartIndexPos(0) ignored: no Hero set"},
    };
    game::Move2& player = hero({0.5f, 0, 0});
    makeMover(3, {}, {}, &player.gameObject());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        mover->Hero = c.withHero ? &player.gameObject() : nullptr;
        player.ActiveMove(false);
        // 1 differs from each index tried, so a refused call that still stored its index would
        // show.
        mover->TargetPositionIndex = 1;
        mover->StartIndexPos(c.index);
        EXPECT_EQ(log.count(engine::LogLevel::Warning), 1);
        EXPECT_EQ(log.count(engine::LogLevel::Warning, c.warning), 1);
        EXPECT_FALSE(player.Movement) << "no controller reset";
        EXPECT_FALSE(mover->_moving);
        EXPECT_EQ(mover->TargetPositionIndex, 1);
        steps(3);
        EXPECT_EQ(player.transform().position().x, 0.5f);
    }
}

TEST_F(TimelineMoverTest, GetSpawnPositionIsTheCurrentPointInWorldSpace) {
    makeMover(2, {}, {3, 1, 0});
    // Index 1 adds the point's (0.1, 0, 0) to the mover's (3, 1, 0).
    mover->TargetPositionIndex = 1;
    EXPECT_EQ(mover->GetSpawnPosition(), Vec3(3.1f, 1, 0));
    mover->TargetPositionIndex = 2;
    EXPECT_EQ(mover->GetSpawnPosition(), Vec3(3, 1, 0))
        << "outside the path: the mover's own position";
    EXPECT_EQ(
        log.count(engine::LogLevel::Warning, "GetSpawnPosition with the index 2 outside the path"),
        1);
}

TEST_F(TimelineMoverTest, InstaMoveAdvancesOnePointEveryTwoSteps) {
    makeMover(4).InstaMove = true;
    // Too far to reach by walking: at 0.1 per step the distance of about 7 would take some 70
    // steps.
    mover->PathElements[3].PathElementPosition = {5, 5, 2};
    mover->StartIndexPos(0);
    steps(1);
    EXPECT_EQ(actions, std::vector<int>{0});
    // Point 0 takes one step and each later point two more: 1 by step 3, 2 by step 5, 3 by step 7.
    steps(2);
    EXPECT_EQ(actions, (std::vector<int>{0, 1}));
    steps(4);
    EXPECT_EQ(actions, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(walked->transform().position(), Vec3(5, 5, 2)) << "z included";
}

TEST_F(TimelineMoverTest, SpeedOperationsAndAWalkOfSpeedZero) {
    makeMover(2);
    mover->MovementSpeeds = 2;
    mover->MoveTrue(true);
    EXPECT_EQ(mover->movementSpeed(), 2.0f);
    mover->ChangeSpeed(0.5f);
    EXPECT_EQ(mover->movementSpeed(), 0.5f);
    mover->MoveTrue(false);
    EXPECT_EQ(mover->movementSpeed(), 0.0f);
    // StartIndexPos does not bring the speed back from 0: point 1 lies 0.1 away, yet ten steps
    // leave the hero where it was.
    mover->StartIndexPos(1);
    steps(10);
    EXPECT_EQ(walked->transform().position(), Vec3(0, 0, 0)) << "speed 0 leaves the hero in place";
    mover->SetLoop(true);
    EXPECT_TRUE(mover->Loop);
}

TEST_F(TimelineMoverTest, ThePauseStopsTheBodyAnimationOfAnNPCHero) {
    engine::SceneObject& npc = object("Npc");
    character(npc);
    makeMover(2, {1, 0}, {}, &npc);
    mover->StartIndexPos(0);
    // Set after StartIndexPos and before the step, so the false seen below comes from the arrival
    // at point 0 and not from the start call. The pause of 1 s is still running at the checks.
    animator(npc).setBool("moving", true);
    steps(1);
    EXPECT_FALSE(moving(npc));
    EXPECT_FALSE(mover->_moving);
    EXPECT_FALSE(npc.getComponent<game::CharMove>()->_timeLine)
        << "the cut-scene pause leaves the body's update on";
}

}  // namespace
}  // namespace world_test
