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

class Move2Test : public ::testing::Test {
public:
    /// A fresh world for each case of a table.
    void fresh() {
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
    engine::AnimationController& anim(game::Move2& m) { return *m.getComponent<engine::AnimationController>(); }
    engine::Body2D& body(game::Move2& m) { return *m.getComponent<engine::Body2D>(); }
    Vec2 position(game::Move2& m) { return body(m).position(); }
    Vec2 colliderSize(game::Move2& m) { return m.getComponent<engine::BoxCollider>()->size(); }
    void pointAt(Vec2 world) { w->feed.moveMouse(PlayerWorld::screenOf(world)); }

    std::unique_ptr<PlayerWorld> w = std::make_unique<PlayerWorld>();
};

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
    const float c459 = std::cos(45.9f * engine::kDeg2Rad), s459 = std::sin(45.9f * engine::kDeg2Rad);
    const float c2295 = std::cos(22.95f * engine::kDeg2Rad), s2295 = std::sin(22.95f * engine::kDeg2Rad);
    const float d = 0.707107f;
    const Case cases[] = {
        // The first step after a press turns and pushes, but the body has not moved yet.
        {"first step of a key: standing branch, velocity set",
         [](Move2Test& t, game::Move2&) { t.feed().press(Key::D); t.frames(1); },
         {{2, 0}, PlayerState::stay, 40, 1, 1, 0, false, false}},
        {"a key held: walk, speed climbing by 4 from the floor",
         [](Move2Test& t, game::Move2&) { t.feed().press(Key::D); t.frames(3); },
         {{2, 0}, PlayerState::walk, 54, 0.8f, 1, 0, true, false}},
        {"up: the facing turns toward 90 degrees over the steps",
         [](Move2Test& t, game::Move2&) { t.feed().press(Key::W); t.frames(3); },
         {{0, 2}, PlayerState::walk, 54, 0.8f, c459, s459, true, false}},
        {"diagonal: the composite's normalised value, smoothed facing",
         [](Move2Test& t, game::Move2&) { t.feed().press(Key::W); t.feed().press(Key::D); t.frames(3); },
         {{2 * d, 2 * d}, PlayerState::walk, 54, 0.8f, c2295, s2295, true, false}},
        {"left arrow: the facing goes the shorter way round",
         [](Move2Test& t, game::Move2&) { t.feed().press(Key::LeftArrow); t.frames(2); },
         {{-2, 0}, PlayerState::walk, 50, 0.8f, std::cos(54 * engine::kDeg2Rad), std::sin(54 * engine::kDeg2Rad), true,
          false}},
        {"run: a step after speed passes moveSpeed the state is run",
         [](Move2Test& t, game::Move2&) { t.feed().press(Key::LeftShift); t.feed().press(Key::D); t.frames(20); },
         {{2.44f, 0}, PlayerState::run, 122, 0.59f, 1, 0, true, true}},
        {"run at full speed: clamped at twice moveSpeed",
         [](Move2Test& t, game::Move2&) { t.feed().press(Key::LeftShift); t.feed().press(Key::D); t.frames(60); },
         {{4, 0}, PlayerState::run, 200, 1, 1, 0, true, true}},
        {"shift without moving: nothing runs",
         [](Move2Test& t, game::Move2&) { t.feed().press(Key::LeftShift); t.frames(5); },
         {{0, 0}, PlayerState::stay, 0, 1, 0, 0, false, false}},
        {"release: one step coasting out of the walk, then stay",
         [](Move2Test& t, game::Move2&) {
             t.feed().press(Key::D);
             t.frames(3);
             t.feed().release(Key::D);
             t.frames(2);
         },
         {{0, 0}, PlayerState::stay, 44, 0.8f, 1, 0, false, false}},
        {"joystick inside the dead zone: zeroed, no motion",
         [](Move2Test& t, game::Move2& m) {
             m.joy = true;
             for (int i = 0; i < 3; ++i) {
                 m.joyInput = {0.15f, -0.1f};
                 t.frames(1);
             }
         },
         {{0, 0}, PlayerState::stay, 0, 1, 0, 0, false, false}},
        {"joystick (0.15, 0.9): x cut, strong deflection runs at 3 units/s",
         [](Move2Test& t, game::Move2& m) {
             m.joy = true;
             for (int i = 0; i < 2; ++i) {
                 m.joyInput = {0.15f, 0.9f};
                 t.frames(1);
             }
         },
         {{0, 2.7f}, PlayerState::walk, 0, 1, c27, s27, true, true}},
        {"joystick half way: walk at 2.52 units/s, no dash",
         [](Move2Test& t, game::Move2& m) {
             m.joy = true;
             for (int i = 0; i < 3; ++i) {
                 m.joyInput = {0.0f, -0.5f};
                 t.frames(1);
             }
         },
         {{0, -1.26f}, PlayerState::walk, 0, 1, std::cos(-45.9f * engine::kDeg2Rad), std::sin(-45.9f * engine::kDeg2Rad),
          true, false}},
        {"joystick mode: keys turn the hero but the joystick alone moves it",
         [](Move2Test& t, game::Move2& m) {
             m.joy = true;
             t.feed().press(Key::D);
             t.frames(3);
         },
         {{0, 0}, PlayerState::stay, 40, 1, 1, 0, false, false}},
        {"pointer walk under way: mouseMove at a fortieth of the rate",
         [](Move2Test& t, game::Move2&) {
             t.pointAt({4, 1});
             t.feed().mouseButton(engine::MouseButton::Left, true);
             t.frames(4);
         },
         {{0, 0}, PlayerState::mouseMove, 54, 0.8f, 0, 0, true, false}},
        {"pointer farther than chaseRadius: mouseMove then stay in the same step",
         [](Move2Test& t, game::Move2&) {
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

}  // namespace
}  // namespace player_test
