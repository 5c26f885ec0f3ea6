// NPCMover: the patrol walks the container's child through the points in the container's space,
// turns or stops at the ends, pauses where points ask for it, and suspends the body meanwhile.
#include "game/world/npc_mover.h"

#include <gtest/gtest.h>

#include "tests/game/world/world_fixture.h"

namespace world_test {
namespace {

using engine::Vec2;
using engine::Vec3;

class NPCMoverTest : public WorldTest {
protected:
    /// A container at `at` with the mover, its child "Body" standing on the first point.
    void makeNpc(Vec3 at, std::vector<Vec3> points, std::vector<float> waits = {},
                 bool loop = false) {
        container = &object("Npc", at);
        body = &object("Body", at + (points.empty() ? Vec3{} : points[0]), container);
        charMove = &character(*body);
        mover = container->addComponent<game::NPCMover>();
        mover->Hero = body;
        mover->Loop = loop;
        for (size_t i = 0; i < points.size(); ++i) {
            game::NPCPath p;
            p.PathElementPosition = points[i];
            p.Wait = i < waits.size() ? waits[i] : 0;
            p.onUse.addListener([this, i] { actions.push_back(static_cast<int>(i)); });
            mover->PathElements.push_back(p);
        }
    }
    /// Runs steps until `count` actions have run (at most `limit` steps).
    void runUntilActions(size_t count, int limit = 2000) {
        for (int i = 0; i < limit && actions.size() < count; ++i) steps(1);
    }

    engine::SceneObject* container = nullptr;
    engine::SceneObject* body = nullptr;
    game::CharMove* charMove = nullptr;
    game::NPCMover* mover = nullptr;
    std::vector<int> actions;
};

TEST_F(NPCMoverTest, PatrolWalksTheChildInTheContainersSpaceAtItsSpeed) {
    makeNpc({10, 5, 0}, {{0, 0, 0}, {1, 0, 0}});
    mover->MovementSpeed = 2;
    steps(1);  // arrives on point 0 and turns to point 1
    EXPECT_EQ(actions, std::vector<int>{0});
    steps(10);
    EXPECT_NEAR(body->transform().position().x, 10.4f, 1e-4f);
    EXPECT_EQ(container->transform().position(), Vec3(10, 5, 0)) << "the container stays";
    EXPECT_TRUE(moving(*body)) << "the body animates from its displacement";
    EXPECT_EQ(facing(*body), Vec2(1, 0));
    EXPECT_EQ(body->getComponent<engine::Body2D>()->velocity(), Vec2(0, 0));

    container->transform().setPosition({20, 5, 0});
    steps(1);
    EXPECT_EQ(mover->positionTarget(), Vec3(21, 5, 0)) << "the target follows the container";
}

TEST_F(NPCMoverTest, LoopingPatrolRunsEachEndOnceAndPausesInScaledTime) {
    makeNpc({0, 0, 0}, {{0, 0, 0}, {0.1f, 0, 0}, {0.2f, 0, 0}}, {0, 0.1f, 0}, true);
    runUntilActions(2);
    EXPECT_EQ(actions, (std::vector<int>{0, 1}));
    // Arrived on point 1: its pause holds the walk and suspends the body.
    EXPECT_TRUE(mover->waiting());
    EXPECT_FALSE(mover->_moving);
    EXPECT_TRUE(charMove->_timeLine);
    EXPECT_FALSE(moving(*body));
    Vec3 held = body->transform().position();
    steps(4);
    EXPECT_EQ(body->transform().position(), held);
    steps(3);
    EXPECT_FALSE(mover->waiting());
    EXPECT_TRUE(mover->_moving);
    EXPECT_FALSE(charMove->_timeLine);

    runUntilActions(9);
    EXPECT_EQ(actions, (std::vector<int>{0, 1, 2, 1, 0, 1, 2, 1, 0}));

    // Twice the game speed: the 0.1 s pause lasts half the frames.
    runUntilActions(10);
    ASSERT_EQ(actions.back(), 1);
    world.time().timeScale = 2;
    int frames = 0;
    while (mover->waiting() && frames < 20) {
        world.frames(1, 0.01f);  // 0.02 s of game time: one step per frame
        ++frames;
    }
    EXPECT_LE(frames, 7);
}

TEST_F(NPCMoverTest, WithoutLoopThePatrolStopsOnTheLastPointWithoutItsPause) {
    makeNpc({0, 0, 0}, {{0, 0, 0}, {0.1f, 0, 0}}, {0, 5});
    runUntilActions(2);
    EXPECT_FALSE(mover->_moving);
    EXPECT_FALSE(mover->waiting()) << "the last point's Wait is not used";
    EXPECT_EQ(mover->TargetPositionIndex, 1);
    steps(20);
    EXPECT_EQ(actions, (std::vector<int>{0, 1}));
    EXPECT_NEAR(body->transform().position().x, 0.1f, 1e-6f);

    mover->StartMove(true);
    steps(1);
    EXPECT_EQ(actions, (std::vector<int>{0, 1, 1}))
        << "restarted on the last point: its action again";
}

TEST_F(NPCMoverTest, OnePointPathRunsItsActionEveryStep) {
    makeNpc({3, 0, 0}, {{0, 0, 0}});
    steps(5);
    EXPECT_EQ(actions, (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_TRUE(mover->_moving);
}

TEST_F(NPCMoverTest, APauseRequestedWhileOneRunsIsDropped) {
    makeNpc({0, 0, 0}, {{0, 0, 0}, {0.04f, 0, 0}, {1, 0, 0}}, {0.5f, 0.5f, 0});
    steps(1);
    ASSERT_TRUE(mover->waiting());
    mover->StartMove(true);  // the walk goes on while the first pause runs
    runUntilActions(2);
    EXPECT_TRUE(mover->_moving) << "point 1's pause was dropped";
    float x = body->transform().position().x;
    steps(3);
    EXPECT_GT(body->transform().position().x, x);
    world.runFor(0.5f);
    EXPECT_FALSE(mover->waiting());
    EXPECT_TRUE(mover->_moving);
}

TEST_F(NPCMoverTest, PointCommandsPlayAsSequencesBeforeTheEvent) {
    auto* rec = object("Rec").addComponent<Recorder>();
    makeNpc({0, 0, 0}, {{0, 0, 0}, {0.1f, 0, 0}});
    mover->PathElements[0].Command = "Call(Rec, Recorder.Hit, zero)";
    mover->PathElements[0].onUse.addListener([&] { rec->calls.push_back("event"); });
    steps(1);
    EXPECT_EQ(rec->calls, (std::vector<std::string>{"zero", "event"}));
    runUntilActions(2);
    EXPECT_EQ(rec->calls.size(), 2u) << "an empty command plays nothing";
}

TEST_F(NPCMoverTest, SpeedOperations) {
    makeNpc({0, 0, 0}, {{0, 0, 0}, {1, 0, 0}});
    mover->SpeedChange(3.5f);
    EXPECT_EQ(mover->MovementSpeed, 3.5f);
    mover->MoveTrue(false);
    EXPECT_EQ(mover->MovementSpeed, 0.0f);
    steps(10);
    EXPECT_EQ(body->transform().position().x, 0.0f) << "speed 0 leaves the hero in place";
    mover->MoveTrue(true);
    EXPECT_EQ(mover->MovementSpeed, 1.0f);
}

}  // namespace
}  // namespace world_test
