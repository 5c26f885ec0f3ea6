// CharMove: facing and "moving" from displacement on the 4-step cycle, velocity from input, the
// initial facing, `_timeLine` and the scripted jump's passes.
#include <gtest/gtest.h>

#include "engine/input/input_test_feed.h"
#include "tests/game/world/world_fixture.h"

namespace world_test {
namespace {

using engine::Vec2;
using CharMoveTest = WorldTest;

// The steps are counted in cycles of four, and the moving flag and facing change on the third and
// fourth. Each update compares the position with that of the update before, so a single
// displacement shows as moving for one update and is gone at the next.
TEST_F(CharMoveTest, MoveUpdateRunsOnTheThirdAndFourthStepOfEachCycle) {
    engine::SceneObject& npc = object("Npc", {5, 0, 0});
    character(npc);
    steps(2);
    EXPECT_FALSE(moving(npc)) << "no update on the first two steps";
    steps(1);
    // The first update measures from (0, 0); the initial facing (no side) overrides its facing.
    EXPECT_TRUE(moving(npc));
    EXPECT_EQ(facing(npc), Vec2(0, 0));
    steps(1);
    EXPECT_FALSE(moving(npc)) << "the 4th step sees no displacement";

    // The jump from (5, 0) to (5, -2) is a displacement of (0, -2), whose unit vector (0, -1) is
    // the facing expected at the seventh step.
    npc.transform().setPosition({5, -2, 0});
    steps(2);
    EXPECT_FALSE(moving(npc)) << "steps 1 and 2 of the next cycle do not update";
    steps(1);
    EXPECT_TRUE(moving(npc));
    EXPECT_EQ(facing(npc), Vec2(0, -1));
    steps(1);
    EXPECT_FALSE(moving(npc));
    EXPECT_EQ(facing(npc), Vec2(0, -1)) << "a standing body keeps its facing";
}

// Facing is the displacement divided by its length, so (3, 4) gives (0.6, 0.8). A displacement
// under the equality limit counts as standing: the facing stays, and the moving flag is then set
// only by `alwaysAnimate`.
TEST_F(CharMoveTest, FacingIsTheUnitDisplacementAndStandingShowsAlwaysAnimate) {
    struct Case {
        const char* name;
        Vec2 displacement;
        bool alwaysAnimate;
        bool moving;
        Vec2 facing;
    };
    const Case cases[] = {
        {"diagonal", {3, 4}, false, true, {0.6f, 0.8f}},
        {"left", {-0.5f, 0}, true, true, {-1, 0}},
        {"below the equality limit", {5e-6f, 0}, false, false, {0, 1}},
        {"standing, always animate", {0, 0}, true, true, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SceneObject& npc = object(c.name, {1, 1, 0});
        game::CharMove& body = character(npc);
        body.alwaysAnimate = c.alwaysAnimate;
        body.up = true;  // the initial facing runs with the first update: (0, 1)
        // A full cycle uses up the displacement from the origin to (1, 1) and the initial facing,
        // so that the case's own displacement is the only one left to measure.
        steps(4);
        npc.transform().setPosition(npc.transform().position() + engine::Vec3(c.displacement));
        steps(3);  // the next 3rd step sees the displacement
        EXPECT_EQ(moving(npc), c.moving);
        EXPECT_NEAR(facing(npc).x, c.facing.x, 1e-6f);
        EXPECT_NEAR(facing(npc).y, c.facing.y, 1e-6f);
        // Moving the transform directly gives the body no velocity; that comes from the input,
        // which is zero here.
        EXPECT_EQ(npc.getComponent<engine::Body2D>()->velocity(), Vec2(0, 0));
        npc.destroy();
        steps(1);
    }
}

// With a step of 0.02 seconds, speed 50 gives 50 x 0.02 = 1 times the unit input, and speed 10
// gives 0.2. The length of the input has no influence: (3, 4) moves as fast as (0.6, 0.8).
TEST_F(CharMoveTest, VelocityIsSpeedTimesStepLengthTimesTheUnitInput) {
    struct Case {
        const char* name;
        Vec2 input;
        float speed;
        Vec2 velocity;
    };
    const Case cases[] = {
        {"3-4-5", {3, 4}, 50, {0.6f, 0.8f}},
        {"unit", {-1, 0}, 10, {-0.2f, 0}},
        {"tiny input reads as none", {1e-6f, 0}, 50, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SceneObject& npc = object(c.name);
        game::CharMove& body = character(npc);
        body.moveSpeed = c.speed;
        body.moveInput = c.input;
        steps(3);
        Vec2 v = npc.getComponent<engine::Body2D>()->velocity();
        EXPECT_NEAR(v.x, c.velocity.x, 1e-6f);
        EXPECT_NEAR(v.y, c.velocity.y, 1e-6f);
        // The update writes the normalised input back into `moveInput`, so code that reads the
        // field afterwards finds a direction of length 1, or zero when the input was too small.
        EXPECT_NEAR(body.moveInput.magnitude(), c.velocity == Vec2(0, 0) ? 0.0f : 1.0f, 1e-6f);
        npc.destroy();
        steps(1);
    }
}

TEST_F(CharMoveTest, TimeLineSuspendsTheMoveUpdateButNotTheInitialFacing) {
    engine::SceneObject& npc = object("Npc", {3, 3, 0});
    game::CharMove& body = character(npc);
    body.up = true;
    body.moveSpeed = 100;
    body.moveInput = {1, 0};
    body.Timelinemove(true);
    // The velocity is set from outside, as a timeline would do. An update would overwrite it with
    // 100 x 0.02 = 2, so finding 1 afterwards proves that none ran.
    npc.getComponent<engine::Body2D>()->setVelocity({1, 0});
    // Eight steps are two whole cycles, so four updates would have been due. At velocity 1 the
    // body covers about 8 x 0.02 = 0.16, which is why the check asks for more than 3.1.
    steps(8);
    EXPECT_EQ(npc.getComponent<engine::Body2D>()->velocity(), Vec2(1, 0)) << "velocity kept";
    EXPECT_GT(npc.transform().position().x, 3.1f) << "the kinematic body moved by itself";
    EXPECT_FALSE(moving(npc)) << "no move update while _timeLine is set";
    EXPECT_EQ(facing(npc), Vec2(0, 1)) << "the initial facing still applies";

    body.Timelinemove(false);
    body.FixMove();
    steps(4);
    EXPECT_TRUE(moving(npc));
    EXPECT_EQ(facing(npc), Vec2(1, 0));
    EXPECT_NEAR(npc.getComponent<engine::Body2D>()->velocity().x, 2.0f, 1e-6f);
}

// The sides are applied one after another, and a later one overwrites an earlier one: left wins
// over up, and right wins over up and down. With no side set the facing is (0, 0).
TEST_F(CharMoveTest, InitialFacingLastAppliedSideWinsAndReturnsAfterADisable) {
    struct Case {
        const char* name;
        bool up, down, right, left;
        Vec2 facing;
    };
    const Case cases[] = {
        {"up and left face left", true, false, false, true, {-1, 0}},
        {"up, down and right face right", true, true, true, false, {1, 0}},
        {"down", false, true, false, false, {0, -1}},
        {"no side", false, false, false, false, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SceneObject& npc = object(c.name);
        game::CharMove& body = character(npc);
        body.up = c.up;
        body.down = c.down;
        body.right = c.right;
        body.left = c.left;
        steps(3);
        EXPECT_TRUE(body.Once);
        EXPECT_EQ(facing(npc), c.facing);

        body.Right();
        // Disabling the component clears `Once`, the mark that the initial facing has been
        // applied, so it is applied again after enabling.
        body.setEnabled(false);
        EXPECT_FALSE(body.Once);
        body.setEnabled(true);
        steps(1);  // the counter kept its value: this is the 4th step, facing applied again
        EXPECT_EQ(facing(npc), c.facing);
        npc.destroy();
        steps(1);
    }
}

// `Once` guards just the automatic facing. Calling `LookAt` directly still applies the chosen
// side.
TEST_F(CharMoveTest, OnceSetInTheSceneSuppressesTheInitialFacing) {
    engine::SceneObject& npc = object("Npc");
    game::CharMove& body = character(npc);
    body.left = true;
    body.Once = true;
    steps(4);
    EXPECT_EQ(facing(npc), Vec2(0, 0));
    body.LookAt();
    EXPECT_EQ(facing(npc), Vec2(-1, 0));
}

TEST_F(CharMoveTest, JumpPassesFollowFloatStepsOfATenth) {
    // `risePasses` counts the passes with a negative gravity scale and `fallPasses` the others. In
    // every case there is one fall more than rises, so even a jump time of 0 has one pass.
    // `firstFall` is the gravity scale of the first pass after the rises.
    struct Case {
        float jumpTime;
        int risePasses;
        int fallPasses;
        float firstFall;
    };
    // Counted in single precision: 0.3 leaves t at about -4.5e-8 after four rises.
    const Case cases[] = {{0, 0, 1, 0.4f},
                          {0.1f, 1, 2, 0.4f},
                          {0.3f, 4, 5, 5.96046448e-08f},
                          {1, 10, 11, 0.399999708f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.jumpTime);
        engine::SceneObject& npc = object("Jumper");
        game::CharMove& body = character(npc);
        steps(1);
        auto* rb = npc.getComponent<engine::Body2D>();
        body.Jump(c.jumpTime);
        EXPECT_TRUE(body._timeLine);
        EXPECT_EQ(rb->bodyType(), engine::BodyType::Dynamic);
        // The first pass runs inside `Jump` itself, so its gravity scale is read before any step;
        // the loop then adds one value per step.
        std::vector<float> passes{rb->gravityScale()};
        // The limit keeps a jump that does not end from hanging the test. The longest case has 21
        // passes, well below 100.
        for (int i = 0; i < 100 && body._timeLine; ++i) {
            steps(1);
            // The step that ends the jump sets the gravity scale back to 0. Recording that value
            // would add a false fall, since everything not negative is counted as one.
            if (body._timeLine) passes.push_back(rb->gravityScale());
        }
        int rises = 0, falls = 0;
        for (float g : passes) (g < 0 ? rises : falls) += 1;
        EXPECT_EQ(rises, c.risePasses);
        EXPECT_EQ(falls, c.fallPasses);
        // Stops before the index below could run past the end when the number of passes is wrong.
        ASSERT_EQ(passes.size(), static_cast<size_t>(c.risePasses + c.fallPasses));
        // `EXPECT_FLOAT_EQ` allows 4 units in the last place. The value 0.399999708 lies about ten
        // units below 0.4, so the rounding collected over the ten rises is really checked and a
        // plain 0.4 would fail.
        EXPECT_FLOAT_EQ(passes[c.risePasses], c.firstFall);
        EXPECT_FALSE(body._timeLine);
        EXPECT_EQ(rb->gravityScale(), 0.0f);
        EXPECT_EQ(rb->bodyType(), engine::BodyType::Kinematic);
        npc.destroy();
        steps(1);
    }
}

// The input comes from the keys because `controlNpc` is set; `moveInput` is not touched by the
// test. Speed 50 gives a factor of 1, so the velocity is the normalised (1, 1) itself, and it
// falls to zero at an update after the keys are released.
TEST_F(CharMoveTest, ControlNpcReadsTheOlderAxesRaw) {
    engine::InputTestFeed feed(input);
    engine::SceneObject& npc = object("Npc");
    game::CharMove& body = character(npc);
    body.controlNpc = true;
    body.moveSpeed = 50;
    feed.press(engine::Key::RightArrow);
    feed.press(engine::Key::UpArrow);
    steps(3);
    // Raw axes (1, 1), no smoothing, normalised by the update.
    Vec2 v = npc.getComponent<engine::Body2D>()->velocity();
    EXPECT_NEAR(v.x, 0.70710677f, 1e-6f);
    EXPECT_NEAR(v.y, 0.70710677f, 1e-6f);
    feed.release(engine::Key::RightArrow);
    feed.release(engine::Key::UpArrow);
    steps(4);
    EXPECT_EQ(npc.getComponent<engine::Body2D>()->velocity(), Vec2(0, 0));
}

TEST_F(CharMoveTest, WithoutABodyFacingFollowsTheTransformAndOneWarningIsLogged) {
    engine::SceneObject& npc = object("Npc", {2, 0, 0});
    // The object is put together by hand because the `character` helper also gives it a `Body2D`,
    // which this test must do without.
    npc.addComponent<engine::AnimationController>()->setAsset(characterController());
    npc.addComponent<game::CharMove>();
    steps(4);
    npc.transform().setPosition({2, 3, 0});
    steps(3);
    EXPECT_TRUE(moving(npc));
    EXPECT_EQ(facing(npc), Vec2(0, 1));
    // The seven steps contain three updates, the third, fourth and seventh, yet the missing body
    // is reported once.
    EXPECT_EQ(log.count(engine::LogLevel::Warning, "CharMove on 'Npc': no Body2D"), 1);
}

}  // namespace
}  // namespace world_test
