// Skip mode step by step (steps of 0.02 game seconds): the key and the toggle, one shared timer,
// the presses of the continue button in and out of conversations, the time scale each step.
#include <gtest/gtest.h>

#include "engine/input/key.h"
#include "tests/game/settings/settings_fixture.h"

namespace settings_test {
namespace {

using engine::Key;
using engine::LogLevel;

class SkipModeTest : public SettingsTest {
protected:
    /// The controller "Time" with its continue button "Skip"; presses are recorded by step.
    void loadSkip(json skipButton = json::object()) {
        json button = {{"type", "Button"}};
        button.update(skipButton);
        load(json::array(
            {{{"id", 1},
              {"name", "Time"},
              {"components",
               {{{"type", "TimeController"}, {"Skip", {{"object", 2}, {"type", "Button"}}}}}}},
             {{"id", 2}, {"name", "Skip"}, {"components", {button}}}}));
        get<engine::Button>("Skip").onClick.addListener(
            [this] { presses.push_back(world.time().stepCount - firstStep); });
        frames(1);
        firstStep = world.time().stepCount;
    }
    game::TimeController& controller() const { return get<game::TimeController>("Time"); }

    /// Runs whole frames of 0.02 s until `n` more physics steps have run (two a frame while the
    /// time scale is 2, so one step more may run).
    void steps(int n) {
        const uint64_t until = world.time().stepCount + uint64_t(n);
        while (world.time().stepCount < until) frames(1);
    }
    void frames(int n) { world.frames(n, 0.02f); }
    uint64_t stepsSoFar() { return world.time().stepCount - firstStep; }

    std::vector<uint64_t> presses;  ///< steps since loading at which the button was pressed
    uint64_t firstStep = 0;
};

std::vector<uint64_t> every(uint64_t interval, uint64_t upTo) {
    std::vector<uint64_t> out;
    for (uint64_t s = interval; s <= upTo; s += interval) out.push_back(s);
    return out;
}

// The key at 0.32 and the toggle at 0.3 share one timer: alone each presses every 16 steps
// (16 × 0.02f reaches 0.32f; 15 × 0.02f falls just short of 0.3f), together every 8. The key
// presses outside conversations too, the toggle only inside them.
TEST_F(SkipModeTest, PressesComeAtFixedStepIntervals) {
    struct Case {
        const char* name;
        bool conversation, key, toggle;
        std::vector<uint64_t> pressesAt;
        float timeScale;  // after the steps
    };
    const Case cases[] = {
        {"the key alone in a conversation", true, true, false, every(16, 48), 1},
        {"the toggle alone in a conversation", true, false, true, every(16, 48), 1},
        {"key and toggle together in a conversation", true, true, true, every(8, 48), 1},
        {"the key alone outside a conversation", false, true, false, every(16, 48), 2},
        {"the toggle alone outside a conversation", false, false, true, {}, 2},
        {"neither", true, false, false, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runtime.stopConversation();
        feed.release(Key::LeftCtrl);
        presses.clear();
        loadSkip();
        if (c.conversation) startConversation();
        if (c.toggle) controller().ToggleTime(true);
        if (c.key) feed.press(Key::LeftCtrl);
        steps(48);
        EXPECT_EQ(presses, c.pressesAt);
        EXPECT_FLOAT_EQ(world.time().timeScale, c.timeScale);
    }
    runtime.stopConversation();
}

// With a physics step of 0.05 the two thresholds part: the first press comes at the first step
// whose float sum of steps reaches 0.32 (the key) or 0.3 (the toggle).
TEST_F(SkipModeTest, TheKeyAndTheToggleHaveTheirOwnThresholds) {
    auto stepsToReach = [](float threshold) {
        float sum = 0;
        uint64_t n = 0;
        while (sum < threshold) {
            sum += 0.05f;
            ++n;
        }
        return n;
    };
    ASSERT_NE(stepsToReach(0.32f), stepsToReach(0.3f));
    for (bool key : {true, false}) {
        SCOPED_TRACE(key ? "key" : "toggle");
        feed.release(engine::Key::LeftCtrl);
        presses.clear();
        world.time().fixedDeltaTime = 0.05f;
        loadSkip();
        startConversation();
        if (key)
            feed.press(engine::Key::LeftCtrl);
        else
            controller().ToggleTime(true);
        while (presses.empty() && stepsSoFar() < 20) world.frames(1, 0.05f);
        ASSERT_EQ(presses.size(), 1u);
        EXPECT_EQ(presses[0], stepsToReach(key ? 0.32f : 0.3f));
        runtime.stopConversation();
    }
    world.time().fixedDeltaTime = 0.02f;
}

// The timer is reset only by a press: released after 10 steps (0.2 s) and held again later, the
// key presses after 6 more steps (0.12 s).
TEST_F(SkipModeTest, TheTimerKeepsItsValueWhileNeitherIsOn) {
    loadSkip();
    startConversation();
    feed.press(Key::LeftCtrl);
    steps(10);
    feed.release(Key::LeftCtrl);
    steps(30);
    EXPECT_TRUE(presses.empty());
    EXPECT_FLOAT_EQ(controller().skipTimer(), 10 * 0.02f);
    feed.press(Key::LeftCtrl);
    const uint64_t heldAgain = stepsSoFar();
    steps(6);
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_EQ(presses[0], heldAgain + 6);
    EXPECT_FLOAT_EQ(controller().skipTimer(), 0);
    runtime.stopConversation();
}

// The time scale is written every step: the key outside a conversation runs at the accelerated
// scale, in a conversation or released at the normal one; the toggle's call sets the scale at
// once and logs, and inside a conversation the next step brings the normal scale back.
TEST_F(SkipModeTest, TheTimeScaleFollowsTheKeyTheToggleAndTheConversation) {
    loadSkip();
    game::TimeController& t = controller();
    t.acceleratedTimeScale = 3;
    feed.press(Key::LeftCtrl);
    steps(1);
    EXPECT_FLOAT_EQ(world.time().timeScale, 3);
    startConversation();
    steps(1);
    EXPECT_FLOAT_EQ(world.time().timeScale, 1);
    feed.release(Key::LeftCtrl);
    runtime.stopConversation();
    t.normalTimeScale = 1.5f;
    steps(1);
    EXPECT_FLOAT_EQ(world.time().timeScale, 1.5f);

    t.ToggleTime(true);
    EXPECT_FLOAT_EQ(world.time().timeScale, 3) << "at once";
    EXPECT_TRUE(t.skipModeOn());
    EXPECT_TRUE(log.contains(LogLevel::Info, "SkipModeOn"));
    startConversation();
    steps(1);
    EXPECT_FLOAT_EQ(world.time().timeScale, 1.5f) << "in a conversation the normal scale";
    t.ToggleTime(false);
    EXPECT_FLOAT_EQ(world.time().timeScale, 1.5f);
    EXPECT_FALSE(t.skipModeOn());
    EXPECT_TRUE(log.contains(LogLevel::Info, "SkipModeOff"));
    runtime.stopConversation();
}

// The continue button is pressed when it is active and enabled, interactable or not; otherwise
// no press happens and the timer runs on.
TEST_F(SkipModeTest, OnlyAnActiveEnabledButtonIsPressed) {
    struct Case {
        const char* name;
        json button;
        bool deactivate;
        size_t pressesIn32;
    };
    const Case cases[] = {
        {"not interactable: pressed all the same", {{"interactable", false}}, false, 2},
        {"a disabled button", {{"enabled", false}}, false, 0},
        {"a button on an inactive object", json::object(), true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        presses.clear();
        loadSkip(c.button);
        if (c.deactivate) find("Skip")->setActive(false);
        startConversation();
        controller().ToggleTime(true);
        steps(32);
        EXPECT_EQ(presses.size(), c.pressesIn32);
        if (c.pressesIn32 == 0) EXPECT_FLOAT_EQ(controller().skipTimer(), 32 * 0.02f);
        runtime.stopConversation();
    }
}

// The key action is enabled once, on creation: after a disable and an enable the key is dead,
// the toggle still works.
TEST_F(SkipModeTest, AfterADisableAndEnableOnlyTheToggleWorks) {
    loadSkip();
    startConversation();
    controller().setEnabled(false);
    frames(1);
    controller().setEnabled(true);
    feed.press(Key::LeftCtrl);
    steps(40);
    EXPECT_TRUE(presses.empty());
    EXPECT_FLOAT_EQ(controller().skipTimer(), 0);
    const uint64_t toggled = stepsSoFar();
    controller().ToggleTime(true);
    steps(16);
    EXPECT_EQ(presses, std::vector<uint64_t>{toggled + 16});
    runtime.stopConversation();
}

// The skip toggle reaches ToggleTime through its value-changed event, as a scene wires it.
TEST_F(SkipModeTest, TheSkipToggleDrivesToggleTime) {
    load(json::array({{{"id", 1}, {"name", "Time"}, {"components", {{{"type", "TimeController"}}}}},
                      {{"id", 2},
                       {"name", "Skip Toggle"},
                       {"components",
                        {{{"type", "Toggle"},
                          {"onValueChanged",
                           {{{"target", 1},
                             {"component", "TimeController"},
                             {"method", "ToggleTime"},
                             {"passArgument", true}}}}}}}}}));
    get<engine::Toggle>("Skip Toggle").setIsOn(true);
    EXPECT_TRUE(controller().skipModeOn());
    EXPECT_FLOAT_EQ(world.time().timeScale, 2);
    get<engine::Toggle>("Skip Toggle").setIsOn(false);
    EXPECT_FALSE(controller().skipModeOn());
    EXPECT_FLOAT_EQ(world.time().timeScale, 1);
}

}  // namespace
}  // namespace settings_test
