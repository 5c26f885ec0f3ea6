// Phases, values, enabling and notifications of actions made in code.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/input/action.h"
#include "engine/input/action_set.h"
#include "engine/input/input_test_feed.h"

namespace engine {
namespace {

// Records every notification of an action as "phase:value".
struct Recorder {
    // Notifications from all three lists land here in the order they fire, and they pile up over
    // frames until take() empties it.
    std::vector<std::string> lines;
    // The listeners capture this, so the recorder must stay alive and at the same address for as
    // long as the action can notify.
    void attach(InputAction& a) {
        for (ActionNotification* n : {&a.started, &a.performed, &a.canceled})
            n->add([this](const CallbackContext& c) {
                // Stays empty when the value is neither a Vector2 nor a float. The tests expect
                // that for a cancel, which reads "Canceled:" with nothing after the colon.
                std::string v;
                if (c.valueType() == ValueType::Vector2) {
                    Vec2 p = c.readValue<Vec2>();
                    v = fmt::format("({},{})", p.x, p.y);
                } else if (c.valueType() == ValueType::Float) {
                    v = fmt::format("{}", c.readValue<float>());
                }
                lines.push_back(std::string(actionPhaseName(c.phase())) + ":" + v);
            });
    }
    // Joins the lines with single spaces and clears them, so each expectation covers only what
    // came since the last call. Two lines give "Started:1 Performed:1"; no notifications give "".
    std::string take() {
        std::string s;
        for (auto& l : lines) s += (s.empty() ? "" : " ") + l;
        lines.clear();
        return s;
    }
};

class ActionTest : public ::testing::Test {
protected:
    // Must be declared before feed, which is constructed from it.
    InputSystem input;
    InputTestFeed feed{input};
    double t = 0;
    // Advances the clock before passing it on, so the first frame runs at 0.016 and the second at
    // 0.032. Writes made through feed beforehand are what this frame's update delivers.
    void frame() { feed.frame(t += 0.016); }
};

// Runs each row through the same steps: optional hold, enable, release, press. The rows share one
// keyboard, while the action and recorder are made anew in each round.
TEST_F(ActionTest, ButtonValueAndPassThroughPhases) {
    struct Case {
        const char* name;
        ActionType type;
        bool check;
        // True presses Space and lets a frame pass before enabling, so the press itself is already
        // over and only a state check can still report the key.
        bool heldBeforeEnable;
        const char* afterEnable;  // notifications at the first update after enabling
        const char* afterRelease;
        const char* afterPress;
    };
    // In the first row Space is held at enable without a check: nothing is reported, the release
    // is silent because nothing had started, and only the new press gives Started and Performed.
    // With the check on, the held key starts the action at the first update, so the same release
    // now cancels it. Pass-through has no started or canceled step here; a release is simply
    // Performed:0.
    const Case cases[] = {
        {"button waits for the next press", ActionType::Button, false, true, "", "", "Started:1 Performed:1"},
        {"button with check reports the held key", ActionType::Button, true, true, "Started:1 Performed:1", "Canceled:", "Started:1 Performed:1"},
        {"value always checks", ActionType::Value, false, true, "Started:1 Performed:1", "Canceled:", "Started:1 Performed:1"},
        {"pass-through reports every change", ActionType::PassThrough, false, true, "", "Performed:0", "Performed:1"},
        {"pass-through with check", ActionType::PassThrough, true, true, "Performed:1", "Performed:0", "Performed:1"},
        {"button, key up at enable", ActionType::Button, false, false, "", "", "Started:1 Performed:1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ActionOptions o;
        o.initialStateCheck = c.check;
        InputAction action(input, "a", c.type, "<Keyboard>/space", o);
        Recorder r;
        r.attach(action);
        if (c.heldBeforeEnable) feed.press(Key::Space);
        frame();
        action.enable();
        frame();
        EXPECT_EQ(r.take(), c.afterEnable);
        feed.release(Key::Space);
        frame();
        EXPECT_EQ(r.take(), c.afterRelease);
        feed.press(Key::Space);
        frame();
        EXPECT_EQ(r.take(), c.afterPress);
        // Leaves Space up for the next row, since the keyboard state outlives this action.
        feed.release(Key::Space);
        frame();
    }
}

// Follows the overlap of a single key with a control that covers both shift keys. Left down drives
// both bindings but starts the action once; right down changes nothing; left up drops the first
// binding while the second still holds; right up lets go of the last one and cancels.
TEST_F(ActionTest, ButtonStaysPerformedUntilTheLastHeldControlIsReleased) {
    InputAction shift(input, "Shift", ActionType::Button, "<Keyboard>/leftShift");
    shift.addBinding("<Keyboard>/shift");
    Recorder r;
    r.attach(shift);
    shift.enable();
    feed.press(Key::LeftShift);  // drives both bindings
    frame();
    EXPECT_EQ(r.take(), "Started:1 Performed:1");
    feed.press(Key::RightShift);
    frame();
    feed.release(Key::LeftShift);  // "shift" is still held through the right key
    frame();
    // Covers two frames, the right press and the left release, neither of which may notify.
    EXPECT_EQ(r.take(), "");
    EXPECT_TRUE(shift.isPressed());
    feed.release(Key::RightShift);
    frame();
    EXPECT_EQ(r.take(), "Canceled:");
    EXPECT_FALSE(shift.isPressed());
}

// Each key is released before the next one goes down, so the action returns to rest in between and
// Z, X, Z gives three performed calls. Releases add none.
TEST_F(ActionTest, CodeMadeValueActionWithTwoKeysPerformsOnEitherPress) {
    InputAction note(input, "", ActionType::Value, "<Keyboard>/z");
    note.addBinding("<Keyboard>/x");
    int performed = 0;
    note.performed.add([&](const CallbackContext&) { ++performed; });
    note.enable();
    for (Key k : {Key::Z, Key::X, Key::Z}) {
        feed.press(k);
        frame();
        feed.release(k);
        frame();
    }
    EXPECT_EQ(performed, 3);
}

TEST_F(ActionTest, TapWithinOneFrameStillPressesAndReleases) {
    InputAction fire(input, "Fire", ActionType::Button, "<Keyboard>/j");
    Recorder r;
    r.attach(fire);
    fire.enable();
    frame();
    feed.press(Key::J);
    // Both changes wait for the same update. Comparing only the key's state at the two updates
    // would find it up both times and miss the tap.
    feed.release(Key::J);
    frame();
    EXPECT_TRUE(fire.wasPressedThisFrame());
    EXPECT_TRUE(fire.wasReleasedThisFrame());
    frame();
    EXPECT_FALSE(fire.wasPressedThisFrame());
}

TEST_F(ActionTest, WasPressedThisFrameCoversCompositePartsButNotPositions) {
    // Move is driven by a composite with just its "up" part bound, and Point by the mouse
    // position, so a key press and a motion can be compared in one frame.
    auto set = ActionSet::fromJson(input, R"({"name":"t","maps":[{"name":"m","actions":[
        {"name":"Move","type":"Value","expectedControlType":"Vector2"},
        {"name":"Point","type":"PassThrough","expectedControlType":"Vector2"}],
      "bindings":[
        {"name":"WASD","path":"2DVector","action":"Move","isComposite":true},
        {"name":"up","path":"<Keyboard>/w","action":"Move","isPartOfComposite":true},
        {"name":"","path":"<Mouse>/position","action":"Point"}]}]})",
                                   "test");
    // Has to stop the test on failure, because the lines below dereference set.set and the actions
    // found in it.
    ASSERT_TRUE(set) << set.error;
    set.set->enable();
    // Looked up by map and action name, while Point below is found by its action name alone.
    InputAction& move = *set.set->findAction("m/Move");
    InputAction& point = *set.set->findAction("Point");
    feed.press(Key::W);
    feed.moveMouse({10, 10});
    frame();
    EXPECT_TRUE(move.wasPressedThisFrame());
    // The position does change, to (10,10), but a position is not something that gets pressed,
    // however large its value.
    EXPECT_FALSE(point.wasPressedThisFrame());
    EXPECT_EQ(point.readValue<Vec2>(), Vec2(10, 10));
    frame();
    EXPECT_FALSE(move.wasPressedThisFrame());
    move.disable();
    // W is still down from before, so it has to go up first for the next line to be a real press
    // that an enabled action would report.
    feed.release(Key::W);
    feed.press(Key::W);
    frame();
    EXPECT_FALSE(move.wasPressedThisFrame()) << "a disabled action reports nothing";
}

TEST_F(ActionTest, ReadingTheWrongTypeIsAnErrorNamingTheAction) {
    InputAction look(input, "Look", ActionType::Value, "<Mouse>/delta", {.expectedControlType = "Vector2"});
    look.enable();
    feed.moveMouse({3, 4});
    frame();
    // Starts after the frame, so the counts below cover only the two reads.
    LogCapture log;
    // A mismatched read yields zero and logs one error instead of converting the vector.
    EXPECT_EQ(look.readValue<float>(), 0.0f);
    EXPECT_EQ(log.count(LogLevel::Error, "'Look'"), 1);
    EXPECT_EQ(look.readValue<Vec2>(), Vec2(3, 4));
    // Still one in total: the correct read before it logged nothing.
    EXPECT_EQ(log.count(LogLevel::Error), 1);
}

TEST_F(ActionTest, DisablingAnActionInProgressCancelsAtOnce) {
    InputAction a(input, "a", ActionType::Button, "<Keyboard>/space");
    Recorder r;
    r.attach(a);
    a.enable();
    feed.press(Key::Space);
    frame();
    // Discards the start and performed lines, leaving only what disabling produces.
    r.take();
    a.disable();
    // No frame runs between disable() and this check, so the cancel has to be delivered inside the
    // call.
    EXPECT_EQ(r.take(), "Canceled:");
    EXPECT_EQ(a.phase(), ActionPhase::Disabled);
    frame();
    feed.release(Key::Space);
    frame();
    // Neither the following update nor the real key release may cancel a second time.
    EXPECT_EQ(r.take(), "");
}

TEST_F(ActionTest, RemovingTheDrivingDeviceCancels) {
    InputAction a(input, "a", ActionType::Button, "<Gamepad>/buttonSouth");
    Recorder r;
    r.attach(a);
    a.enable();
    feed.padButton(GamepadButton::South, true);
    frame();
    r.take();
    // South is still down here and no release is ever written, so the cancel can only come from
    // the loss of the device.
    input.removeDevice(feed.gamepad().id());
    frame();
    EXPECT_EQ(r.take(), "Canceled:");
}

// The first action is destroyed from inside its own started notification. Its performed step must
// then not run, and the second action, bound to the same key, must still get the press.
TEST_F(ActionTest, ListenerDestroyingItsActionLeavesTheUpdateSafe) {
    auto first = std::make_unique<InputAction>(input, "first", ActionType::Button, "<Keyboard>/space");
    InputAction second(input, "second", ActionType::Button, "<Keyboard>/space");
    int secondPerformed = 0;
    // Captures the pointer by reference, which is what lets the listener destroy the action it is
    // attached to and lets the test see null afterwards.
    first->started.add([&](const CallbackContext&) { first.reset(); });
    first->performed.add([&](const CallbackContext&) { ADD_FAILURE() << "performed after destruction"; });
    second.performed.add([&](const CallbackContext&) { ++secondPerformed; });
    first->enable();
    second.enable();
    feed.press(Key::Space);
    frame();
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(secondPerformed, 1);
}

TEST_F(ActionTest, ActionEnabledByAListenerChecksAtTheNextUpdate) {
    InputAction trigger(input, "t", ActionType::Button, "<Keyboard>/space");
    InputAction held(input, "h", ActionType::Value, "<Keyboard>/w");
    int heldPerformed = 0;
    held.performed.add([&](const CallbackContext&) { ++heldPerformed; });
    trigger.performed.add([&](const CallbackContext&) { held.enable(); });
    trigger.enable();
    feed.press(Key::W);
    // Written after W, so W is already down when the trigger enables the held action. Its press
    // has gone by, and only the initial check can find it.
    feed.press(Key::Space);
    frame();
    // The check must not run inside the update that enabled the action; the next update performs
    // it once.
    EXPECT_EQ(heldPerformed, 0);
    frame();
    EXPECT_EQ(heldPerformed, 1);
}

TEST_F(ActionTest, NotificationListenersAddedOrRemovedDuringInvoke) {
    InputAction a(input, "a", ActionType::Button, "<Keyboard>/space");
    std::vector<int> calls;
    // Filled in only after the second listener is added. The first listener captures it by
    // reference and so reads the real id when it runs.
    int second = 0;
    a.performed.add([&](const CallbackContext&) {
        calls.push_back(1);
        a.performed.remove(second);
        a.performed.add([&](const CallbackContext&) { calls.push_back(3); });
    });
    second = a.performed.add([&](const CallbackContext&) { calls.push_back(2); });
    a.enable();
    feed.press(Key::Space);
    frame();
    // The first listener removes the second before its turn, so 2 is missing, and the one it adds
    // joins too late for the call in progress, so 3 is missing as well.
    EXPECT_EQ(calls, (std::vector<int>{1}));
}

TEST_F(ActionTest, UnknownLayoutWarnsOnceAndMatchesNothing) {
    // Must exist before the action, since the warnings are logged while the bindings are being
    // made.
    LogCapture log;
    InputAction a(input, "a", ActionType::Button, "<Wheel>/spin");
    a.addBinding("<Keyboard>/nosuchkey");
    EXPECT_EQ(log.count(LogLevel::Warning, "'<Wheel>/spin'"), 1);
    EXPECT_EQ(log.count(LogLevel::Warning, "'<Keyboard>/nosuchkey'"), 1);
    // With a keyboard present, the second path fails on its key name and not for want of a device.
    feed.keyboard();
    EXPECT_TRUE(a.controls().empty());
}

TEST_F(ActionTest, VirtualStickFeedsGamepadBindings) {
    InputAction move(input, "Move", ActionType::Value, "<Gamepad>/leftStick", {.expectedControlType = "Vector2"});
    move.enable();
    EXPECT_TRUE(input.setVirtualControl("<Gamepad>/leftStick", {0.05f, 0}));
    frame();
    EXPECT_EQ(move.readValue<Vec2>(), Vec2(0.05f, 0)) << "virtual values pass no dead zone";
    EXPECT_EQ(input.gamepad(), nullptr) << "a virtual device is never the current gamepad";
    LogCapture log;
    // The stick was accepted above, but this button is refused, with a false result and one
    // warning.
    EXPECT_FALSE(input.setVirtualControl("<Gamepad>/buttonSouth", {1, 0}));
    EXPECT_EQ(log.count(LogLevel::Warning), 1);
}

}  // namespace
}  // namespace engine
