// The hero controller: keys, run, joystick, pointer walk, walls, conversations, ActiveMove,
// scripted motion, the action set's lifetime and the start position.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

#include "tests/game/player/player_fixture.h"

namespace player_test {
namespace {

using engine::Key;
using engine::Vec2;
using game::PlayerState;

// Feeds keys, joystick values and pointer input to the hero controller and compares the body's
// velocity, the state, the run-up speed, the animation parameters and the collider size after an
// exact number of frames. Those numbers matter: speed and facing change step by step, so one frame
// more or less gives other expected values. Most tests start from settledHero(), then feed input
// and step the world. Table tests call fresh() so that no speed, facing or held key passes from
// one case to the next.
class Move2Test : public ::testing::Test {
public:
    /// A fresh world for each case of a table.
    void fresh() {
        // Lets go of the old world first, so that two worlds never exist side by side.
        w.reset();
        w = std::make_unique<PlayerWorld>();
    }
    /// The hero with its first steps behind it: the origin-based "moved" test has settled.
    game::Move2& settledHero(Vec2 at = {2, 1}) {
        w->camera();
        game::Move2& m = w->hero(at);
        w->frames(3);
        return m;
    }
    void frames(int n) { w->frames(n); }
    engine::InputTestFeed& feed() { return w->feed; }
    engine::AnimationController& anim(game::Move2& m) {
        return *m.getComponent<engine::AnimationController>();
    }
    engine::Body2D& body(game::Move2& m) { return *m.getComponent<engine::Body2D>(); }
    Vec2 position(game::Move2& m) { return body(m).position(); }
    Vec2 colliderSize(game::Move2& m) { return m.getComponent<engine::BoxCollider>()->size(); }
    // Takes a point in world units and moves the mouse to where it appears on the screen. It
    // presses nothing; the walk starts with the left button.
    void pointAt(Vec2 world) { w->feed.moveMouse(PlayerWorld::screenOf(world)); }

    std::unique_ptr<PlayerWorld> w = std::make_unique<PlayerWorld>();
};

// `speed` is runUpSpeed() and `playback` the animation's own rate. moveX and moveY hold the
// facing, not the velocity, so they can stay at (1, 0) when the hero stands.
struct Expect {
    Vec2 velocity;
    PlayerState state;
    float speed;
    float playback;
    float moveX, moveY;
    bool moving, dash;
};

TEST_F(Move2Test, InputsGiveVelocityStateSpeedAndParameters) {
    using Script = std::function<void(Move2Test&, game::Move2&)>;
    struct Case {
        const char* name;
        Script script;
        Expect e;
    };
    // moveSpeed 100 and a 0.02 s step: key velocity 2 units/s, speed clamped to [50, 200].
    const float c27 = std::cos(27 * engine::kDeg2Rad), s27 = std::sin(27 * engine::kDeg2Rad);
    // Each turn closes three tenths of the angle still left. Toward 90 degrees that gives 27, then
    // 27 + 0.3 * 63 = 45.9. The first frame after a press shows no turn yet, so three frames give
    // two turns.
    const float c459 = std::cos(45.9f * engine::kDeg2Rad),
                s459 = std::sin(45.9f * engine::kDeg2Rad);
    // The same two turns toward 45 degrees: 13.5, then 13.5 + 0.3 * 31.5 = 22.95.
    const float c2295 = std::cos(22.95f * engine::kDeg2Rad),
                s2295 = std::sin(22.95f * engine::kDeg2Rad);
    // One over the square root of two: a diagonal is normalised, so it is no faster than a single
    // key.
    const float d = 0.707107f;
    const Case cases[] = {
        // The first step after a press turns and pushes, but the body has not moved yet.
        {"first step of a key: standing branch, velocity set",
         [](Move2Test& t, game::Move2&) {
             t.feed().press(Key::D);
             // The speed goes from 0 to 4, is raised to the floor of 50 and loses 10 in the
             // standing branch, which leaves 40.
             t.frames(1);
         },
         {{2, 0}, PlayerState::stay, 40, 1, 1, 0, false, false}},
        {"a key held: walk, speed climbing by 4 from the floor",
         [](Move2Test& t, game::Move2&) {
             t.feed().press(Key::D);
             // Speed by step: 40 while still standing, then 44 raised to 50, then 54.
             t.frames(3);
         },
         {{2, 0}, PlayerState::walk, 54, 0.8f, 1, 0, true, false}},
        {"up: the facing turns toward 90 degrees over the steps",
         [](Move2Test& t, game::Move2&) {
             t.feed().press(Key::W);
             t.frames(3);
         },
         {{0, 2}, PlayerState::walk, 54, 0.8f, c459, s459, true, false}},
        {"diagonal: the composite's normalised value, smoothed facing",
         [](Move2Test& t, game::Move2&) {
             t.feed().press(Key::W);
             t.feed().press(Key::D);
             t.frames(3);
         },
         {{2 * d, 2 * d}, PlayerState::walk, 54, 0.8f, c2295, s2295, true, false}},
        {"left arrow: the facing goes the shorter way round",
         [](Move2Test& t, game::Move2&) {
             t.feed().press(Key::LeftArrow);
             // Two frames, so one turn: 0.3 * 180 = 54 degrees, and the speed is just at the floor
             // of 50.
             t.frames(2);
         },
         {{-2, 0},
          PlayerState::walk,
          50,
          0.8f,
          std::cos(54 * engine::kDeg2Rad),
          std::sin(54 * engine::kDeg2Rad),
          true,
          false}},
        {"run: a step after speed passes moveSpeed the state is run",
         [](Move2Test& t, game::Move2&) {
             t.feed().press(Key::LeftShift);
             t.feed().press(Key::D);
             // From 50 at the second step, 18 more steps of 4 give 122. That is past moveSpeed,
             // and 122 * 0.02 = 2.44 units/s.
             t.frames(20);
         },
         {{2.44f, 0}, PlayerState::run, 122, 0.59f, 1, 0, true, true}},
        {"run at full speed: clamped at twice moveSpeed",
         [](Move2Test& t, game::Move2&) {
             t.feed().press(Key::LeftShift);
             t.feed().press(Key::D);
             // Unclamped, 60 steps would reach 50 + 58 * 4 = 282. The limit of 200 gives 200 *
             // 0.02 = 4 units/s.
             t.frames(60);
         },
         {{4, 0}, PlayerState::run, 200, 1, 1, 0, true, true}},
        {"shift without moving: nothing runs",
         [](Move2Test& t, game::Move2&) {
             t.feed().press(Key::LeftShift);
             t.frames(5);
         },
         {{0, 0}, PlayerState::stay, 0, 1, 0, 0, false, false}},
        {"release: one step coasting out of the walk, then stay",
         [](Move2Test& t, game::Move2&) {
             t.feed().press(Key::D);
             t.frames(3);
             t.feed().release(Key::D);
             // The speed was 54 at the release. The coasting step takes nothing off and the
             // standing step takes 10, which leaves 44.
             t.frames(2);
         },
         {{0, 0}, PlayerState::stay, 44, 0.8f, 1, 0, false, false}},
        {"joystick inside the dead zone: zeroed, no motion",
         [](Move2Test& t, game::Move2& m) {
             m.joy = true;
             for (int i = 0; i < 3; ++i) {
                 // Written again before each frame because the controller changes the field
                 // itself: inside the dead zone it sets it to zero.
                 m.joyInput = {0.15f, -0.1f};
                 t.frames(1);
             }
         },
         {{0, 0}, PlayerState::stay, 0, 1, 0, 0, false, false}},
        {"joystick (0.15, 0.9): x cut, strong deflection runs at 3 units/s",
         [](Move2Test& t, game::Move2& m) {
             m.joy = true;
             for (int i = 0; i < 2; ++i) {
                 // The x part lies inside the dead zone and is dropped, so y alone moves the hero:
                 // 0.9 * 3 = 2.7 units/s. Two frames give one turn, 27 degrees. The run-up speed
                 // is not involved and stays 0.
                 m.joyInput = {0.15f, 0.9f};
                 t.frames(1);
             }
         },
         {{0, 2.7f}, PlayerState::walk, 0, 1, c27, s27, true, true}},
        {"joystick half way: walk at 2.52 units/s, no dash",
         [](Move2Test& t, game::Move2& m) {
             m.joy = true;
             for (int i = 0; i < 3; ++i) {
                 // 0.5 * 2.52 = 1.26 units/s downward, and after two turns the facing is at -45.9
                 // degrees.
                 m.joyInput = {0.0f, -0.5f};
                 t.frames(1);
             }
         },
         {{0, -1.26f},
          PlayerState::walk,
          0,
          1,
          std::cos(-45.9f * engine::kDeg2Rad),
          std::sin(-45.9f * engine::kDeg2Rad),
          true,
          false}},
        {"joystick mode: keys turn the hero but the joystick alone moves it",
         [](Move2Test& t, game::Move2& m) {
             m.joy = true;
             t.feed().press(Key::D);
             // D turns the facing and raises the speed to 40 as in the first step of a key, but
             // joyInput is zero, so there is no velocity.
             t.frames(3);
         },
         {{0, 0}, PlayerState::stay, 40, 1, 1, 0, false, false}},
        {"pointer walk under way: mouseMove at a fortieth of the rate",
         [](Move2Test& t, game::Move2&) {
             // Two units to the right of the hero. The pointer walk shifts the position directly,
             // which is why velocity and facing are expected to be zero while `moving` is true.
             t.pointAt({4, 1});
             t.feed().mouseButton(engine::MouseButton::Left, true);
             t.frames(4);
         },
         {{0, 0}, PlayerState::mouseMove, 54, 0.8f, 0, 0, true, false}},
        {"pointer farther than chaseRadius: mouseMove then stay in the same step",
         [](Move2Test& t, game::Move2&) {
             // Six units away from the hero at (2, 1), which is out of reach for the pointer walk.
             t.pointAt({-4, 1});
             t.feed().mouseButton(engine::MouseButton::Left, true);
             t.frames(3);
         },
         {{0, 0}, PlayerState::stay, 0, 1, 0, 0, false, false}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        fresh();
        game::Move2& m = settledHero();
        k.script(*this, m);
        const Expect& e = k.e;
        Vec2 v = body(m).velocity();
        EXPECT_NEAR(v.x, e.velocity.x, 1e-4f);
        EXPECT_NEAR(v.y, e.velocity.y, 1e-4f);
        EXPECT_EQ(m.currentState, e.state);
        EXPECT_NEAR(m.runUpSpeed(), e.speed, 1e-3f);
        EXPECT_NEAR(anim(m).speed(), e.playback, 1e-4f);
        EXPECT_NEAR(anim(m).getFloat("moveX"), e.moveX, 1e-4f);
        EXPECT_NEAR(anim(m).getFloat("moveY"), e.moveY, 1e-4f);
        EXPECT_EQ(anim(m).getBool("moving"), e.moving);
        EXPECT_EQ(anim(m).getBool("Dash"), e.dash);
    }
}

TEST_F(Move2Test, PointerWalkArrivesAndStopsWhenTheButtonIsReleased) {
    game::Move2& m = settledHero();
    pointAt({3, 1});
    feed().mouseButton(engine::MouseButton::Left, true);
    frames(10);  // 0.05 units a step toward a point 1 unit away
    // Ten steps of 0.05 from x = 2 make 2.5, half the way to the target.
    EXPECT_NEAR(position(m).x, 2.5f, 1e-3f);
    EXPECT_EQ(m.currentState, PlayerState::mouseMove);
    EXPECT_EQ(colliderSize(m), (Vec2{0.3f, 0.4f}));  // sideways: compact

    feed().mouseButton(engine::MouseButton::Left, false);
    frames(1);  // the last move still shows as moved
    // Read one frame after the release, since that frame still shows the last move; from here the
    // position must not change at all.
    const float stoppedAt = position(m).x;
    frames(2);
    EXPECT_EQ(position(m).x, stoppedAt);
    EXPECT_EQ(m.currentState, PlayerState::stay);
    EXPECT_FALSE(anim(m).getBool("moving"));

    feed().mouseButton(engine::MouseButton::Left, true);
    // Pressing again is enough, as the pointer has not moved. The remaining half unit takes about
    // ten steps; the others show that the hero stays on the target without overshooting.
    frames(40);
    EXPECT_NEAR(position(m).x, 3, 1e-4f);
    EXPECT_NEAR(position(m).y, 1, 1e-4f);
    EXPECT_EQ(m.currentState, PlayerState::stay);  // arrived: the standing branch wins again
    EXPECT_FALSE(anim(m).getBool("moving"));
}

TEST_F(Move2Test, KeysTakeOverFromThePointerWalk) {
    game::Move2& m = settledHero();
    pointAt({2, 4});
    feed().mouseButton(engine::MouseButton::Left, true);
    frames(3);
    EXPECT_EQ(m.currentState, PlayerState::mouseMove);
    const Vec2 before = position(m);
    // The left button stays down, so both inputs are active and the key has to win.
    feed().press(Key::D);
    frames(3);
    EXPECT_EQ(m.currentState, PlayerState::walk);
    EXPECT_NEAR(body(m).velocity().x, 2, 1e-4f);
    EXPECT_GT(position(m).x, before.x);
    // The button held keeps the key branch from resizing the collider.
    EXPECT_EQ(colliderSize(m), (Vec2{0.4f, 0.6f}));
}

TEST_F(Move2Test, ColliderSizeFollowsTheFacingAndTheRun) {
    struct Case {
        const char* name;
        std::vector<Key> keys;
        // Three frames are enough to walk. Thirty bring the speed to 50 + 28 * 4 = 162, well past
        // moveSpeed, so the running sizes apply.
        int frames;
        Vec2 size;
    };
    const Case cases[] = {
        {"sideways: compact", {Key::A}, 3, {0.3f, 0.4f}},
        {"up: the default size", {Key::W}, 3, {0.4f, 0.6f}},
        {"diagonal: up or down wins", {Key::S, Key::D}, 3, {0.4f, 0.6f}},
        {"running sideways: compact and wider", {Key::LeftShift, Key::D}, 30, {0.45f, 0.4f}},
        {"running up: default and larger", {Key::LeftShift, Key::W}, 30, {0.45f, 0.79f}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        fresh();
        game::Move2& m = settledHero();
        for (Key key : k.keys) feed().press(key);
        frames(k.frames);
        EXPECT_NEAR(colliderSize(m).x, k.size.x, 1e-5f);
        EXPECT_NEAR(colliderSize(m).y, k.size.y, 1e-5f);
    }
}

TEST_F(Move2Test, AKeyHeldAgainstAWallSettlesStanding) {
    game::Move2& m = settledHero();
    w->wall({2.8f, 1}, {0.5f, 4});  // its left face 0.35 units ahead of the hero's right side
    frames(1);
    feed().press(Key::D);
    // At 0.04 units a step the wall is reached after about ten steps; the rest let the contact
    // settle.
    frames(80);
    const float atWall = position(m).x;
    EXPECT_NEAR(atWall, 2.55f - 0.15f, 0.02f);  // the compact box's half width from the face
    // Checks every frame, because a state that flickered between walk and stay could look right in
    // a single sample.
    for (int i = 0; i < 10; ++i) {
        frames(1);
        EXPECT_EQ(m.currentState, PlayerState::stay);
        EXPECT_FALSE(anim(m).getBool("moving"));
        EXPECT_NEAR(m.runUpSpeed(), 40, 1e-4f);  // + 4 within the clamp, - 10 standing
    }
    EXPECT_NEAR(position(m).x, atWall, 1e-4f);
    feed().release(Key::D);
    feed().press(Key::A);
    // Turning away needs the usual steps: one standing, then the walk.
    frames(3);
    EXPECT_EQ(m.currentState, PlayerState::walk);  // away from the wall it walks again
}

TEST_F(Move2Test, AConversationDiscardsInputUntilItEnds) {
    game::Move2& m = settledHero();
    feed().press(Key::D);
    frames(5);
    ASSERT_EQ(m.currentState, PlayerState::walk);
    ASSERT_TRUE(w->runtime.startConversation("Pelk/Walk"));
    // The first frame clears input and velocity. The state follows one frame later, since the
    // body's last move still counts as moving.
    frames(1);
    EXPECT_EQ(m.moveInput, Vec2{});
    EXPECT_EQ(body(m).velocity(), Vec2{});
    frames(1);
    EXPECT_EQ(m.currentState, PlayerState::stay);

    // Neither keys, nor the joystick, nor the pointer move the hero meanwhile.
    const Vec2 still = position(m);
    feed().release(Key::D);
    feed().press(Key::W);
    pointAt({2, 4});
    feed().mouseButton(engine::MouseButton::Left, true);
    frames(5);
    // Released before the joystick is tried, so the two are tested one after the other.
    feed().mouseButton(engine::MouseButton::Left, false);
    m.joy = true;
    m.joyInput = {0, 1};
    frames(1);
    // A full deflection is thrown away during the conversation, not kept for its end.
    EXPECT_EQ(m.joyInput, Vec2{});
    m.joy = false;
    frames(2);
    EXPECT_EQ(position(m), still);
    EXPECT_EQ(m.currentState, PlayerState::stay);

    w->runtime.stopConversation();
    frames(2);
    EXPECT_EQ(position(m), still);  // W is still held: no new value has been reported
    // Movement is taken up when the composite reports a new value, so W has to go up and down
    // again before the hero walks.
    feed().release(Key::W);
    frames(1);
    feed().press(Key::W);
    frames(3);
    EXPECT_EQ(m.currentState, PlayerState::walk);
    EXPECT_NEAR(body(m).velocity().y, 2, 1e-4f);
}

TEST_F(Move2Test, ActiveMoveFreezesAndReleasesControl) {
    game::Move2& m = settledHero();
    feed().press(Key::LeftShift);
    feed().press(Key::D);
    // 25 steps give 50 + 23 * 4 = 142, past moveSpeed, so the hero is running when control is
    // taken away.
    frames(25);
    ASSERT_EQ(m.currentState, PlayerState::run);

    // The next checks come before any frame, so the call itself must reset state, speed, input and
    // animation flags.
    m.ActiveMove(false);
    EXPECT_EQ(m.currentState, PlayerState::stay);
    EXPECT_EQ(m.runUpSpeed(), 0);
    EXPECT_EQ(m.moveInput, Vec2{});
    EXPECT_FALSE(anim(m).getBool("moving"));
    EXPECT_FALSE(anim(m).getBool("Dash"));
    EXPECT_TRUE(m.shiftPressed());  // left as it was
    const Vec2 frozenAt = position(m);
    frames(2);
    feed().press(Key::W);  // a new value arrives, but control is off
    pointAt({2, 4});
    feed().mouseButton(engine::MouseButton::Left, true);
    frames(5);
    // Released before control returns; otherwise the pointer could move the hero after
    // ActiveMove(true).
    feed().mouseButton(engine::MouseButton::Left, false);
    EXPECT_EQ(body(m).velocity(), Vec2{});
    EXPECT_NEAR(position(m).x, frozenAt.x, 1e-3f);  // at most the step in flight
    EXPECT_NEAR(position(m).y, frozenAt.y, 1e-6f);
    EXPECT_EQ(m.currentState, PlayerState::stay);

    m.ActiveMove(true);
    frames(3);
    EXPECT_EQ(body(m).velocity(), Vec2{});  // W and D still held: nothing new reported
    feed().release(Key::W);
    frames(3);  // the composite now reports (1, 0): D alone
    EXPECT_NEAR(body(m).velocity().x, 2, 1e-4f);
    // Shift is still held, but the run-up started over, so after these frames the hero walks and
    // does not run.
    EXPECT_EQ(m.currentState, PlayerState::walk);
}

TEST_F(Move2Test, ScriptedMotionAnimatesFromTheDisplacement) {
    struct Case {
        float perStep;
        float playback;
    };
    // Playback grows with the distance per step and stops at 0.8: 0.02 gives 0.7, while 0.03 and
    // 0.1 both give the limit.
    const Case cases[] = {{0.01f, 0.4f}, {0.02f, 0.7f}, {0.03f, 0.8f}, {0.1f, 0.8f}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.perStep);
        fresh();
        game::Move2& m = settledHero();
        m.ActiveMove(false);
        // Control is off, so the animation can follow only what moves the transform from outside,
        // as the loop below does.
        m.TimeLineMoveOn(true);
        for (int i = 0; i < 3; ++i) {
            engine::Vec3 p = m.transform().position();
            m.transform().setPosition({p.x, p.y - k.perStep, 0});
            frames(1);
        }
        EXPECT_NEAR(anim(m).speed(), k.playback, 1e-4f);
        EXPECT_NEAR(anim(m).getFloat("moveX"), 0, 1e-4f);
        // The facing is already straight down after three steps. The smoothing used for keys would
        // have reached only 45.9 degrees by then.
        EXPECT_NEAR(anim(m).getFloat("moveY"), -1, 1e-4f);
        EXPECT_TRUE(anim(m).getBool("moving"));
        EXPECT_EQ(body(m).velocity(), Vec2{});
        frames(1);  // carried no further: standing
        EXPECT_FALSE(anim(m).getBool("moving"));
        EXPECT_EQ(m.currentState, PlayerState::stay);
    }
}

TEST_F(Move2Test, KeysStayOffAfterADisableWhileJoystickAndPointerStillMove) {
    game::Move2& m = settledHero();
    m.setEnabled(false);
    frames(1);
    m.setEnabled(true);
    // Enabling the component again does not enable its action set, so D and shift report nothing
    // below.
    EXPECT_FALSE(m.actionSet()->asset().enabled());
    feed().press(Key::D);
    feed().press(Key::LeftShift);
    frames(5);
    EXPECT_EQ(m.moveInput, Vec2{});
    EXPECT_FALSE(m.shiftPressed());
    EXPECT_EQ(body(m).velocity(), Vec2{});
    feed().release(Key::D);
    feed().release(Key::LeftShift);

    pointAt({2, 3});
    feed().mouseButton(engine::MouseButton::Left, true);
    const Vec2 before = position(m);
    frames(5);
    // Five steps of 0.05 would make 0.25 units; the bound leaves room for a step or two without
    // motion.
    EXPECT_GT(position(m).y, before.y + 0.15f);
    feed().mouseButton(engine::MouseButton::Left, false);

    m.joy = true;
    for (int i = 0; i < 3; ++i) {
        m.joyInput = {0.5f, 0};
        frames(1);
    }
    // The walking rate of the joystick, 0.5 * 2.52, reached although the keys are off.
    EXPECT_NEAR(body(m).velocity().x, 1.26f, 1e-4f);
}

TEST_F(Move2Test, TheStartPositionComesFromTheRecord) {
    struct Case {
        const char* name;
        bool withRecord;
        std::optional<Vec2> written;
        engine::Vec3 expected;
    };
    const Case cases[] = {
        {"no record: the scene's position", false, std::nullopt, {2, 1, 0.5f}},
        {"a record nobody wrote: its default", true, std::nullopt, {3, -2, 0}},
        {"a record the menu wrote", true, Vec2{-1, 5}, {-1, 5, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        fresh();
        // Uses hero() and not settledHero(), because the start position is applied in the first
        // frame and the record has to be in place before it.
        game::Move2& m = w->hero({2, 1});
        // The z of 0.5 tells the cases apart: without a record it stays, with one the hero is
        // placed at z = 0.
        m.transform().setPosition({2, 1, 0.5f});
        if (k.withRecord) {
            auto record = std::make_shared<game::VectorValue>();
            record->defaultValue = {3, -2};
            record->onAssetLoaded();
            // Written after onAssetLoaded(), as a menu writes to a record that is already loaded.
            // Without this write the hero starts at defaultValue, (3, -2).
            if (k.written) record->initialValue = *k.written;
            m.startingPos = record;
        }
        frames(1);
        EXPECT_EQ(m.transform().position(), k.expected);
        EXPECT_EQ(m.currentState, PlayerState::stay);
    }
}

}  // namespace
}  // namespace player_test
