// The stairs: the hand-over by the hero's sensor, the gravity scale from the hero's input on
// sideways and vertical stairs, the flips and their wait, the pointer walk, leaving, and the
// body actually carried up or down.
#include <gtest/gtest.h>

#include <initializer_list>

#include "game/world/stair_move.h"
#include "tests/game/doors/doors_fixture.h"

namespace doors_test {
namespace {

using engine::Key;
using engine::Vec3;

// Tests call make() first: it fills the pointers below, which are null until then, and again after
// a change of scene.
class StairsTest : public DoorsTest {
public:
    /// Stairs 10 x 10 around the origin and the hero standing inside them.
    void make(bool vertical, HeroColliders colliders = HeroColliders::both, float moveSpeed = 100) {
        stairs = &zone<game::StairMove>("Stairs", {0, 0, 0}, {10, 10});
        stairs->Vertical = vertical;
        stairs->scale = 0.5f;
        m = &hero({0, 0, 0}, colliders);
        m->moveSpeed = moveSpeed;
        body = m->getComponent<engine::Body2D>();
        // The two steps let the stairs notice the hero's sensor, so keys pressed afterwards
        // already act on a hero the stairs know.
        steps(2);
    }
    float gravity() const { return body->gravityScale(); }
    // The list is the complete set of held keys: all five are released first, so nothing carries
    // over from an earlier call and an empty list lets go of everything.
    void hold(std::initializer_list<Key> keys) {
        for (Key k : {Key::W, Key::A, Key::S, Key::D, Key::LeftShift}) feed.release(k);
        for (Key k : keys) feed.press(k);
    }

    game::StairMove* stairs = nullptr;
    game::Move2* m = nullptr;
    engine::Body2D* body = nullptr;
};

// The sign follows the direction, going diagonally halves the value and running doubles it. Right
// and up while running gives 1 * 0.5 * 2 = 1, so the gravity scale is the plain 0.5.
TEST_F(StairsTest, SidewaysStairsScaleGravityByDirectionSlopeAndRun) {
    make(false);
    struct Case {
        const char* name;
        std::initializer_list<Key> keys;
        bool running;
        float factor;  // of scale
    };
    const Case cases[] = {
        {"right", {Key::D}, false, 1},
        {"right and up", {Key::D, Key::W}, false, 0.5f},
        {"left", {Key::A}, false, -1},
        {"left and down", {Key::A, Key::S}, false, -0.5f},
        {"right running", {Key::D, Key::LeftShift}, true, 2},
        {"right and up running", {Key::D, Key::W, Key::LeftShift}, true, 1},
        {"left running", {Key::A, Key::LeftShift}, true, -2},
        {"left and down running", {Key::A, Key::S, Key::LeftShift}, true, -1},
        {"up only: no sideways input", {Key::W}, false, 0},
        {"standing without pressing", {}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case moves the hero, so it is put back in the middle; otherwise the walks would
        // add up and could carry it off the stairs.
        place(*m, {0, 0, 0});
        hold(c.keys);
        steps(4);
        // Checked first, so a wrong doubling can't be blamed on a hero that had not begun to run.
        ASSERT_EQ(m->currentState == game::PlayerState::run, c.running);
        EXPECT_FLOAT_EQ(gravity(), c.factor * 0.5f);
    }
}

TEST_F(StairsTest, WalkingAlongSidewaysStairsCarriesTheHeroDownOrUp) {
    make(false);
    hold({Key::D});
    steps(20);
    const Vec3 right = m->transform().position();
    EXPECT_GT(right.x, 0.5f);
    EXPECT_LT(right.y, -0.01f) << "gravity scale +0.5 pulls the hero down as it walks right";
    hold({Key::A});
    // Twice as many steps as to the right, so the hero ends well to the left of the recorded
    // position.
    steps(40);
    EXPECT_LT(m->transform().position().x, right.x);
    EXPECT_GT(m->transform().position().y, right.y) << "walking left lifts it";
    hold({});
    steps(2);
    EXPECT_EQ(gravity(), 0);
}

TEST_F(StairsTest, TheBodyColliderAloneDrivesTheStepsOnceTheSensorHandedOver) {
    // A sensor only 0.05 across, off to the side of the body.
    make(false);
    // Shrunk only after make() has placed the hero inside with its usual sensor, so the stairs
    // already know the hero by now.
    auto* sensor = m->getComponent<engine::CircleCollider>();
    sensor->setRadius(0.05f);
    sensor->setOffset({1, 0});
    place(*m, {-5.9f, 0, 0});  // the body's box reaches into the stairs, the sensor does not
    steps(2);
    hold({Key::D});
    steps(2);
    EXPECT_FLOAT_EQ(gravity(), 0.5f) << "the sensor handed over the hero when it was inside first";

    // The second half needs a new scene, because in the old one the stairs have already been
    // handed the hero.
    world.engine.unloadScene();
    scene = &world.scene();
    make(false, HeroColliders::solid);
    hold({Key::D});
    steps(3);
    EXPECT_EQ(gravity(), 0) << "without the sensor's entry the stairs know no hero";
}

// The wait fits 0.228 s less 0.002 s per unit of moveSpeed: at 100 that is 0.228 - 0.2 = 0.028 s,
// longer than one step of 0.02 s and shorter than two. The flips thus fall on the first and the
// fourth step.
TEST_F(StairsTest, VerticalStairsFlipTheScaleAndWaitByTheWalkingRate) {
    make(true);
    hold({Key::W});
    steps(1);
    EXPECT_EQ(gravity(), -5) << "the first flip";
    EXPECT_TRUE(stairs->flipWaiting());
    steps(1);  // 0.02 s of the 0.028 s wait
    EXPECT_EQ(gravity(), -5);
    steps(1);  // the wait is over in this frame's routine pass, after the step
    EXPECT_FALSE(stairs->flipWaiting());
    steps(1);
    EXPECT_EQ(gravity(), 5) << "the second flip";
    // Each flip turns the sign of scaleVer itself, so after two flips it is back at its starting
    // value of 5.
    EXPECT_EQ(stairs->scaleVer, 5);

    hold({});
    steps(3);
    EXPECT_EQ(gravity(), 0) << "no input, not pressed";
    EXPECT_EQ(stairs->scaleVer, 5) << "no flips without vertical input";
}

TEST_F(StairsTest, AFastWalkerFlipsEveryOtherStep) {
    make(true, HeroColliders::both, 120);  // wait 0.228 - 0.24 < 0: resumes on the next frame
    hold({Key::W});
    std::vector<float> seen;
    for (int i = 0; i < 4; ++i) {
        steps(1);
        seen.push_back(gravity());
    }
    // Even a negative wait lasts until the next frame, where it ends after the step. The second
    // step therefore still sees the old sign, and flips come on steps 1 and 3.
    EXPECT_EQ(seen, (std::vector<float>{-5, -5, 5, 5}));
}

TEST_F(StairsTest, AnyColliderLeavingStopsTheStairsWork) {
    // At speed 0 the wait is the full 0.228 s, more than eleven steps. It can't run out during the
    // few steps below, so its end must come from the NPC leaving.
    make(true, HeroColliders::both, 0);  // a wait of 0.228 s
    engine::SceneObject& npc = object("Npc", {20, 0, 0});
    character(npc);
    hold({Key::W});
    steps(1);
    ASSERT_TRUE(stairs->flipWaiting());
    ASSERT_EQ(gravity(), -5);
    // With no key held, no new flip can start and hide that the wait was stopped.
    hold({});
    place(npc, {0, 3, 0});
    steps(1);
    place(npc, {20, 0, 0});
    steps(1);
    EXPECT_FALSE(stairs->flipWaiting()) << "the NPC leaving stopped the flip's wait";
    EXPECT_EQ(gravity(), 0);
    place(*m, {30, 0, 0});
    steps(1);
    // A value the stairs would not set themselves. If they still wrote to the body after the hero
    // left, the next step would replace it.
    body->setGravityScale(0.7f);
    steps(1);
    EXPECT_EQ(gravity(), 0.7f) << "outside, the stairs leave the body alone";
}

TEST_F(StairsTest, PointerWalkOnSidewaysStairsFollowsTheXMotion) {
    make(false);
    feed.moveMouse({100, 100});
    feed.mouseButton(engine::MouseButton::Left, true);
    steps(1);
    auto& anim = animator(m->gameObject());
    // The hero is moved by hand, so the change in x between two steps is what tells the stairs the
    // direction.
    for (float x : {0.1f, 0.3f}) {
        place(*m, {x, 0, 0});
        steps(1);
        // The share shrinks with the vertical part of the walking animation: moveY at 0.5 or -0.5
        // would leave 0.5 * 0.5 = 0.25. It is read after the step so that it matches the value the
        // stairs used.
        const float share = 0.5f * (1 - std::fabs(anim.getFloat("moveY")));
        EXPECT_FLOAT_EQ(gravity(), share) << "moving right at x " << x;
    }
    place(*m, {-0.2f, 0, 0});
    steps(1);
    EXPECT_FLOAT_EQ(gravity(), -0.5f * (1 - std::fabs(anim.getFloat("moveY")))) << "moving left";
    // Standing still with the button down keeps the last scale, unlike letting go, which sets it
    // to 0 as the end of the test shows.
    const float held = gravity();
    steps(2);
    EXPECT_EQ(gravity(), held) << "no x motion leaves the scale as it is";
    feed.mouseButton(engine::MouseButton::Left, false);
    steps(1);
    EXPECT_EQ(gravity(), 0);
}

}  // namespace
}  // namespace doors_test
