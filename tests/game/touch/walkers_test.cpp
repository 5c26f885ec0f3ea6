// Pointer followers and simple walkers: each one's movement over a few frames or steps, and what
// it does when a piece it needs is missing.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/circle_collider.h"
#include "game/player/buttun_click.h"
#include "game/player/demo_follow_mouse.h"
#include "game/player/dungeon_player_controller.h"
#include "game/player/mouse_chase.h"
#include "game/player/mouse_move.h"
#include "game/player/movement.h"
#include "game/player/simple_2d_controller.h"
#include "tests/game/touch/touch_fixture.h"

namespace touch_test {
namespace {

using engine::Key;
using player_test::PlayerWorld;

// Moves small walker and pointer-follower components through simulated frames and compares
// position, velocity or facing with values worked out by hand. A test feeds keys or pointer input
// first, advances the world, then reads the result from the body, the transform or the animator.
// The expected numbers rest on a frame of 0.02 seconds, so changing that step would shift them.
// Where a needed piece is left out, several frames are run so that a warning repeated per frame
// would show up in the count.
class MovementTest : public ::testing::Test {
public:
    MovementTest() {
        engine::SceneObject& o = w.object("Walker");
        body = o.addComponent<engine::Body2D>();
        anim = &TouchWorld::animator(o);
        walker = o.addComponent<game::movement>();
        walker->moveSpeed = 3;
        // Gives the walker one idle frame before a test presses anything; a key that is held from
        // the start has its own test below.
        w.frames(1);
    }
    // Reads the direction written to the animator, which the turning test compares with the cosine
    // and sine of the walker's angle.
    Vec2 facing() const { return {anim->getFloat("moveX"), anim->getFloat("moveY")}; }
    TouchWorld w;
    engine::Body2D* body = nullptr;
    engine::AnimationController* anim = nullptr;
    game::movement* walker = nullptr;
};

// Both walkers enable their controls when they are created: a key already held when the walker
// appears moves it from the first frame on, the same for each.
TEST(WalkerHeldKeyTest, AKeyHeldBeforeTheFirstFrameCountsFromThatFrameForBothWalkers) {
    // Both branches keep the same order: press, one frame, create the walker, one frame. The
    // walker therefore meets a key that is already down and cannot rely on seeing the moment of
    // the press.
    for (const bool classic : {true, false}) {
        SCOPED_TRACE(classic ? "Move2" : "movement");
        TouchWorld w;
        w.feed.press(Key::D);
        w.frames(1);  // the key is down before the walker exists
        Vec2 input;
        if (classic) {
            game::Move2& hero = w.hero({0, 0}, 3);
            w.frames(1);
            input = hero.moveInput;
        } else {
            engine::SceneObject& o = w.object("Walker");
            o.addComponent<engine::Body2D>();
            auto* walker = o.addComponent<game::movement>();
            walker->moveSpeed = 3;
            w.frames(1);
            input = walker->moveInput;
        }
        EXPECT_EQ(input, (Vec2{1, 0}));
    }
}

TEST_F(MovementTest, WalksOnTheMoveActionAndStopsAtOnceOnRelease) {
    w.feed.press(Key::D);
    w.frames(1);
    EXPECT_EQ(body->velocity(), (Vec2{3, 0}));
    EXPECT_TRUE(anim->getBool("moving"));
    // Exactly (1, 0) after one frame, because the facing starts at angle 0 and walking right needs
    // no turn.
    EXPECT_EQ(facing(), (Vec2{1, 0}));
    w.feed.release(Key::D);
    w.frames(1);
    EXPECT_EQ(body->velocity(), (Vec2{0, 0}));
    EXPECT_FALSE(anim->getBool("moving"));
}

TEST_F(MovementTest, TurnsTheShortWayAndKeepsTurningAfterTheStickIsReleased) {
    w.feed.press(Key::S);
    w.frames(1);
    // From 0 toward -90: a 0.3 share (15 × 0.02) of the way, clockwise.
    const float a = -27 * engine::kDeg2Rad;
    EXPECT_NEAR(facing().x, std::cos(a), 1e-5f);
    EXPECT_NEAR(facing().y, std::sin(a), 1e-5f);
    EXPECT_NEAR(walker->facingAngle(), -27, 1e-4f);
    // The velocity takes the new direction at once, although the facing has covered only 27 of the
    // 90 degrees.
    EXPECT_EQ(body->velocity(), (Vec2{0, -3}));
    w.feed.release(Key::S);
    w.frames(1);
    // After the first step 63 degrees remain, and 0.3 of that is 18.9, so the angle goes from -27
    // to -45.9 with no key held.
    EXPECT_NEAR(walker->facingAngle(), -27 - 63 * 0.3f, 1e-3f)
        << "still turning toward the last input";
    EXPECT_FALSE(anim->getBool("moving"));
    // Each step leaves 0.7 of the gap. The remaining 44.1 degrees fall below one after 11 more
    // steps, so 40 frames are ample. Turning then ends near -89.1 and not at -90, which is why the
    // next check allows a whole degree.
    w.frames(40);
    EXPECT_NEAR(walker->facingAngle(), -90, 1.0f);
    // Kept for an exact comparison: a walker still closing the gap would change this value a
    // little in each of the next five frames.
    const float settled = walker->facingAngle();
    w.frames(5);
    EXPECT_EQ(walker->facingAngle(), settled) << "within a degree it stops";
}

// The controls are switched on at creation, and enabling the component again does not repeat that.
// The key is pressed afterwards, so a fresh press is shown to have no effect either.
TEST_F(MovementTest, ItsKeysStayOffAfterADisableAndEnable) {
    walker->setEnabled(false);
    walker->setEnabled(true);
    w.feed.press(Key::D);
    w.frames(2);
    EXPECT_EQ(body->velocity(), (Vec2{0, 0}));
    EXPECT_FALSE(anim->getBool("moving"));
}

TEST(MovementAlone, WithoutABodyItWarnsOnceAndWithoutAnAnimatorItStillMoves) {
    TouchWorld w;
    // Has no body, yet the key is still read into its input; only the movement is missing. It
    // shares the world with the second walker, so one key press drives both.
    auto* bare = w.object("Bare").addComponent<game::movement>();
    engine::SceneObject& o = w.object("Body only");
    auto* body = o.addComponent<engine::Body2D>();
    auto* walker = o.addComponent<game::movement>();
    walker->moveSpeed = 2;
    w.feed.press(Key::W);
    w.frames(3);
    EXPECT_EQ(body->velocity(), (Vec2{0, 2}));
    EXPECT_EQ(bare->moveInput, (Vec2{0, 1}));
    // Counts only messages naming this object, so three frames without a body must give a single
    // warning.
    EXPECT_EQ(w.log.count(engine::LogLevel::Warning, "movement on 'Bare'"), 1);
}

class MouseMoveTest : public ::testing::Test {
public:
    MouseMoveTest() {
        w.camera();
        hero = &w.hero({0, 0});
        w.frames(1);              // the controller finds its animator before its first frame
        hero->setEnabled(false);  // then the add-on alone moves the body
        add = hero->gameObject().addComponent<game::MouseMove>();
        add->chaseRadius2 = 5;
        add->attackRadius2 = 0.5f;
        anim = hero->getComponent<engine::AnimationController>();
        body = hero->getComponent<engine::Body2D>();
        // Runs the add-on once with the button up, so the tests begin with the hero still at the
        // origin.
        w.frames(1);
    }
    // Places the pointer before pressing and leaves the button down. A later call in the same test
    // therefore only moves the pointer under a button that is already held.
    void hold(Vec2 world) {
        w.feed.moveMouse(PlayerWorld::screenOf(world));
        w.feed.mouseButton(engine::MouseButton::Left, true);
    }
    Vec2 facing() const { return {anim->getFloat("moveX"), anim->getFloat("moveY")}; }
    TouchWorld w;
    game::Move2* hero = nullptr;
    game::MouseMove* add = nullptr;
    engine::AnimationController* anim = nullptr;
    engine::Body2D* body = nullptr;
};

TEST_F(MouseMoveTest, StepsTowardThePointerBetweenTheRadii) {
    struct Case {
        const char* name;
        Vec2 pointer;
        Vec2 moved;  // after three steps
        Vec2 facing;
    };
    // Three steps of 0.02 seconds at one unit per second cover 0.06 along the line to the pointer.
    // For (-3, 0.5), about 3.04 away, that gives roughly (-0.059, 0.010). The last two rows lie at
    // 0.3, under the attack radius of 0.5, and at 6, over the chase radius of 5.
    const Case cases[] = {
        {"to the left, inside the chase radius", {-3, 0.5f}, {-0.06f, 0.01f}, {-1, 0}},
        {"up", {0.2f, 2}, {0.006f, 0.06f}, {0, 1}},
        {"inside the attack radius: nothing", {0.3f, 0}, {0, 0}, {0, 0}},
        {"beyond the chase radius: nothing", {6, 0}, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        // Position and facing are reset for each row. Otherwise the distances would add up, and a
        // row expecting (0, 0) would see the facing left by the row before.
        body->setPosition({0, 0});
        anim->setFloat("moveX", 0);
        anim->setFloat("moveY", 0);
        hold(c.pointer);
        w.frames(3);
        Vec2 p = body->position();
        EXPECT_NEAR(p.x, c.moved.x, 2e-3f) << c.name;
        EXPECT_NEAR(p.y, c.moved.y, 2e-3f) << c.name;
        EXPECT_EQ(facing(), c.facing) << c.name;
        // The pointer's world position is stored even in the rows where the hero stays put, so it
        // does not depend on the radii.
        EXPECT_NEAR(add->objectPos2.x, c.pointer.x, 1e-3f) << c.name;
    }
}

TEST_F(MouseMoveTest, NothingWhileTheHeroWalksOrTheButtonIsUp) {
    w.feed.moveMouse(PlayerWorld::screenOf({-3, 0}));
    w.frames(2);
    EXPECT_EQ(body->position(), (Vec2{0, 0})) << "the button is up";
    // Set by hand in place of the controller, which this fixture has disabled.
    anim->setBool("moving", true);
    hold({-3, 0});
    w.frames(2);
    EXPECT_EQ(body->position(), (Vec2{0, 0})) << "the controller is walking the hero";
    // The button stays held and the moving flag is cleared below, so the zero radii are all that
    // can keep the body still.
    add->chaseRadius2 = 0;
    add->attackRadius2 = 0;
    anim->setBool("moving", false);
    w.frames(2);
    EXPECT_EQ(body->position(), (Vec2{0, 0})) << "both radii 0: never";
}

TEST_F(MouseMoveTest, TheFacingTakesTheDominantAxisAndATieWritesNothing) {
    struct Case {
        Vec2 direction;
        Vec2 facing;
    };
    // The larger absolute component wins and keeps its sign, so (0.3, -0.1) faces (1, 0). The last
    // two rows have no larger one and expect the (0, -1) written by the row before them, so they
    // must stay after it.
    const Case cases[] = {
        {{0.3f, -0.1f}, {1, 0}}, {{-0.3f, 0.1f}, {-1, 0}}, {{0.1f, 0.4f}, {0, 1}},
        {{0, -0.4f}, {0, -1}},   {{0.2f, 0.2f}, {0, -1}},  {{0, 0}, {0, -1}},
    };
    for (const Case& c : cases) {
        add->changeAnim(c.direction);
        EXPECT_EQ(facing(), c.facing) << c.direction.x << ", " << c.direction.y;
    }
}

TEST(MouseMoveAlone, WithoutTheControllerItWarnsOnce) {
    TouchWorld w;
    w.camera();
    engine::SceneObject& o = w.object("Lonely");
    o.addComponent<engine::Body2D>();
    auto* add = o.addComponent<game::MouseMove>();
    add->chaseRadius2 = 5;
    w.feed.mouseButton(engine::MouseButton::Left, true);
    // The button is held for three frames, so a warning given per frame would be counted three
    // times.
    w.frames(3);
    EXPECT_EQ(w.log.count(engine::LogLevel::Warning, "MouseMove"), 1);
}

class FollowTest : public ::testing::Test {
public:
    FollowTest() { w.camera(); }
    // Goes through screen coordinates, so a follower has to convert back through the camera made
    // in the constructor.
    void point(Vec2 world) { w.feed.moveMouse(PlayerWorld::screenOf(world)); }
    Vec3 at(const engine::Component& c) const { return c.transform().position(); }
    TouchWorld w;
};

TEST_F(FollowTest, FollowsThePointerKeepingItsDepth) {
    point({1, 2});
    // Gets the pointer position into the input before the follower exists, because the first check
    // runs with no frame after its creation.
    w.frames(1);
    engine::SceneObject& o = w.object("Follower", {0, 0, 3});
    auto* f = o.addComponent<game::DemoFollowMouse>();
    EXPECT_NEAR(at(*f).x, 1, 1e-4f) << "placed under the pointer on creation";
    EXPECT_EQ(at(*f).z, 3);
    point({-4, 1.5f});
    w.frames(1);
    EXPECT_NEAR(at(*f).x, -4, 1e-4f);
    EXPECT_NEAR(at(*f).y, 1.5f, 1e-4f);
    EXPECT_EQ(at(*f).z, 3);
}

TEST_F(FollowTest, WithoutFollowAlwaysItWaitsForAPress) {
    auto* f = w.object("Follower").addComponent<game::DemoFollowMouse>();
    f->followAlways = false;
    // Creation already puts the follower under the pointer, so it is moved back to a known place
    // before the waiting is tested.
    f->transform().setPosition({0, 0, 0});
    point({2, 2});
    w.frames(2);
    EXPECT_EQ(at(*f), (Vec3{0, 0, 0}));
    w.feed.mouseButton(engine::MouseButton::Left, true);
    w.frames(1);
    EXPECT_NEAR(at(*f).x, 2, 1e-4f);
}

TEST_F(FollowTest, TheBoundaryKeepsItInside) {
    // The box spans x from -1 to 3 and y from -1 to 1 and clamps each axis by itself, so (8, 5)
    // becomes (3, 1). The circle scales the offset from its centre: (4, 4) is (3, 4) away, length
    // 5, and shrinks to (1.2, 1.6), giving (2.2, 1.6). At the centre the offset has no length, and
    // the point must come back unchanged.
    struct Case {
        const char* name;
        bool circle;
        Vec2 pointer;
        Vec2 expected;
    };
    // Both boundaries are centred on (1, 0): a 4 × 2 box and a circle of radius 2.
    const Case cases[] = {
        {"box: inside", false, {2, 0.5f}, {2, 0.5f}},
        {"box: beyond the corner", false, {8, 5}, {3, 1}},
        {"box: left of it", false, {-3, 0.2f}, {-1, 0.2f}},
        {"circle: at the centre", true, {1, 0}, {1, 0}},
        {"circle: inside", true, {2, 1}, {2, 1}},
        {"circle: outside goes onto the circle", true, {1, 4}, {1, 2}},
        {"circle: outside on a diagonal", true, {4, 4}, {1 + 2 * 0.6f, 2 * 0.8f}},
    };
    engine::SceneObject& area = w.object("Area", {1, 0, 0});
    auto* box = area.addComponent<engine::BoxCollider>();
    box->setSize({4, 2});
    box->setTrigger(true);
    auto* circle = w.object("Ring", {1, 0, 0}).addComponent<engine::CircleCollider>();
    circle->setRadius(2);
    circle->setTrigger(true);
    auto* f = w.object("Follower").addComponent<game::DemoFollowMouse>();
    for (const Case& c : cases) {
        // The cast gives both branches the common collider type, since the two pointer types do
        // not convert to each other.
        f->ChangeCol(c.circle ? static_cast<engine::Collider*>(circle) : box);
        point(c.pointer);
        w.frames(1);
        EXPECT_NEAR(at(*f).x, c.expected.x, 1e-3f) << c.name;
        EXPECT_NEAR(at(*f).y, c.expected.y, 1e-3f) << c.name;
    }
    // Without a boundary the point is returned as it came in.
    EXPECT_EQ(f->ClampToCollider({5, 5}, nullptr), (Vec2{5, 5}));
    EXPECT_EQ(w.log.count(engine::LogLevel::Warning, "BoxCollider и CircleCollider"), 1);
}

TEST(FollowAlone, WithoutAMainCameraNothingMoves) {
    TouchWorld w;
    auto* f = w.object("Follower", {2, 3, 1}).addComponent<game::DemoFollowMouse>();
    // Without a camera this call falls back to the origin, while the one below reports failure
    // through its return value.
    EXPECT_EQ(f->GetPointerPosition(), (Vec2{0, 0}));
    engine::Vec3 world;
    EXPECT_FALSE(f->TryGetPointerWorldPosition(world));
    // Set again so that the final check covers only the two frames that follow, whatever creation
    // did to the position.
    f->transform().setPosition({2, 3, 1});
    w.frames(2);
    EXPECT_EQ(f->transform().position(), (Vec3{2, 3, 1}));
}

TEST(MouseChaseTest, ClosesInOnThePointerSlowingDown) {
    struct Case {
        const char* name;
        float startX;
        float afterOneFrame;
    };
    // One frame moves the chaser by speed times 0.02: from 0.2 at speed 2 to 0.16, and from 6 at
    // the top speed to 5.9. Starting on the pointer must give no movement and no overshoot.
    const Case cases[] = {
        {"0.2 away: speed 2", 0.2f, 0.2f - 2 * 0.02f},
        {"far away: the top speed of 5", 6, 6 - 5 * 0.02f},
        {"on it: stays", 0, 0},
    };
    for (const Case& c : cases) {
        TouchWorld w;
        w.camera();  // at z = -10: the pointer's world point lies on the camera's plane
        w.feed.moveMouse(PlayerWorld::screenOf({0, 0}));
        // Shares the depth of the pointer's world point, so the distance that sets the speed is
        // purely horizontal.
        auto* chase = w.object("Chaser", {c.startX, 0, -10}).addComponent<game::MouseChase>();
        w.frames(1);
        EXPECT_NEAR(chase->transform().position().x, c.afterOneFrame, 1e-4f) << c.name;
        EXPECT_EQ(chase->transform().position().y, 0) << c.name;
    }
}

TEST(MouseChaseTest, WithoutACameraItWarnsOnceAndWaits) {
    TouchWorld w;
    auto* chase = w.object("Chaser", {1, 1, 0}).addComponent<game::MouseChase>();
    w.frames(3);
    EXPECT_EQ(chase->transform().position(), (Vec3{1, 1, 0}));
    EXPECT_EQ(w.log.count(engine::LogLevel::Warning, "MouseChase"), 1);
}

TEST(Simple2DControllerTest, PushesAlongTheHorizontalAxis) {
    TouchWorld w;
    engine::SceneObject& o = w.object("Cart");
    auto* body = o.addComponent<engine::Body2D>();
    o.addComponent<game::Simple2DController>();
    w.frames(3);
    EXPECT_EQ(body->velocity(), (Vec2{0, 0}));
    w.feed.press(Key::D);
    w.frames(5);
    // Only the sign and the growth are compared, because the smoothed axis makes the exact speed
    // depend on the frames already run.
    const float right = body->velocity().x;
    EXPECT_GT(right, 0);
    EXPECT_EQ(body->velocity().y, 0);
    w.frames(5);
    EXPECT_GT(body->velocity().x, right) << "the smoothed axis and the force keep adding up";
    w.feed.release(Key::D);
    w.feed.press(Key::A);
    // Leaves the leftward push long enough to cancel the speed gathered over ten frames to the
    // right and then reverse it.
    w.frames(40);
    EXPECT_LT(body->velocity().x, 0);
}

TEST(Simple2DControllerTest, WithoutABodyItWarnsOnce) {
    TouchWorld w;
    w.object("Nothing").addComponent<game::Simple2DController>();
    w.frames(3);
    EXPECT_EQ(w.log.count(engine::LogLevel::Warning, "Simple2DController"), 1);
}

TEST(DungeonPlayerControllerTest, WalksFourUnitsASecondOnWasd) {
    struct Case {
        const char* name;
        std::vector<Key> keys;
        Vec2 perFrame;
    };
    // Four units a second over 0.02 seconds is 0.08 per frame on each axis. The axes are
    // independent: A with W moves the full 0.08 on both, so a diagonal covers more ground, while
    // opposite keys add up to zero.
    const Case cases[] = {
        {"W", {Key::W}, {0, 0.08f}},
        {"S", {Key::S}, {0, -0.08f}},
        {"A and W", {Key::A, Key::W}, {-0.08f, 0.08f}},
        {"A and D cancel", {Key::A, Key::D}, {0, 0}},
        {"nothing", {}, {0, 0}},
    };
    for (const Case& c : cases) {
        // A new world for each row, so keys pressed for one case are not still down in the next.
        TouchWorld w;
        auto* d = w.object("Rogue", {1, 1, 2}).addComponent<game::DungeonPlayerController>();
        for (Key k : c.keys) w.feed.press(k);
        w.frames(5);
        Vec3 p = d->transform().position();
        EXPECT_NEAR(p.x, 1 + 5 * c.perFrame.x, 1e-4f) << c.name;
        EXPECT_NEAR(p.y, 1 + 5 * c.perFrame.y, 1e-4f) << c.name;
        EXPECT_EQ(p.z, 2) << c.name;
    }
}

TEST(ButtunClickTest, LogsWhetherFire2WentDownEachFrame) {
    TouchWorld w;
    w.object("Probe").addComponent<game::ButtunClick>();
    w.frames(2);
    // Held through both following frames, yet only the first may log True: the probe reports the
    // press itself and not the held state.
    w.feed.mouseButton(engine::MouseButton::Right, true);
    w.frames(2);
    std::vector<std::string> seen;
    // Picks out the probe's own lines by level and exact text, so other log output cannot disturb
    // the sequence.
    for (const auto& line : w.log.lines())
        if (line.level == engine::LogLevel::Info && (line.text == "True" || line.text == "False"))
            seen.push_back(line.text);
    EXPECT_EQ(seen, (std::vector<std::string>{"False", "False", "True", "False"}));
}

}  // namespace
}  // namespace touch_test
