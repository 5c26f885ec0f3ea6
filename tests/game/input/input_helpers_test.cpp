// The keyboard shortcut (toggle and event, the named action, enabling again) and the input
// probe's log lines.
#include <gtest/gtest.h>

#include "engine/ui/toggle.h"
#include "game/input/demo_input_registration.h"
#include "game/input/game_input_new.h"
#include "game/input/my_button_control.h"
#include "tests/game/input/input_world.h"

namespace input_test {
namespace {

using engine::Key;
using game::MyButtonControl;

// Drives MyButtonControl and GameInputNew with fed input and checks what they cause. The shortcut
// tests read two counters that listeners raise: one on the component's event, one on the toggle's
// change event. The probe tests read captured log lines instead. Input given to the feed is seen
// when frames run, so a test feeds, steps and then compares. The counters and the toggle pointer
// belong to the fixture, not to the scene, so a test that changes scenes must reset them itself.
class ShortcutTest : public ::testing::Test, public InputWorld {
protected:
    // Hands over the member `toggle` as it stands. With withToggle false the component gets null,
    // provided no earlier call in the same test has left a pointer there.
    MyButtonControl& shortcut(bool withToggle = true) {
        engine::SceneObject& o = scene().createObject("Shortcut");
        if (withToggle) {
            toggle = scene().createObject("Toggle").addComponent<engine::Toggle>();
            // Counts changes through the toggle's own event, so a flip that bypassed the setter
            // would leave toggleEvents behind fired.
            toggle->onValueChanged.addListener([this](bool) { ++toggleEvents; });
        }
        auto* c = o.addComponent<MyButtonControl>();
        c->toggle = toggle;
        c->onKeyOrButtonPress.addListener([this] { ++fired; });
        return *c;
    }
    // Runs a frame with the key down and another with it up, so the next tap of the same key
    // counts as a new press.
    void tap(Key k) {
        feed.press(k);
        frames();
        feed.release(k);
        frames();
    }
    engine::Toggle* toggle = nullptr;
    int fired = 0;
    int toggleEvents = 0;
};

TEST_F(ShortcutTest, JFlipsTheToggleAndFiresOncePerPress) {
    shortcut();
    frames();
    tap(Key::J);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(toggleEvents, 1);  // through the toggle's own setter

    // The second press raises fired from 1 to 2 although ten frames pass with the key down.
    feed.press(Key::J);
    frames(10);  // held: no repeat
    feed.release(Key::J);
    frames();
    EXPECT_EQ(fired, 2);
    tap(Key::J);
    EXPECT_EQ(fired, 3);
    EXPECT_TRUE(toggle->isOn());  // three flips from off

    // Another key and a left click go through the same down and up frames and must leave the count
    // at 3.
    tap(Key::K);
    feed.mouseButton(engine::MouseButton::Left, true);
    frames();
    feed.mouseButton(engine::MouseButton::Left, false);
    frames();
    EXPECT_EQ(fired, 3);
}

TEST_F(ShortcutTest, DisablingStopsTheShortcutAndEnablingRestoresASingleResponse) {
    MyButtonControl& c = shortcut();
    frames();
    c.setEnabled(false);
    EXPECT_EQ(c.shortcutAction(), nullptr);
    tap(Key::J);
    EXPECT_EQ(fired, 0);
    // On, off and on again with no frame between. If an earlier enabling left its action behind,
    // the one tap below would be answered more than once and fired would pass 1.
    c.setEnabled(true);
    c.setEnabled(false);
    c.setEnabled(true);
    frames();
    tap(Key::J);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(toggleEvents, 1);
}

TEST_F(ShortcutTest, TheKeyComesFromSceneData) {
    world.loadJson(R"({"objects": [{"id": 1, "name": "Shortcut", "components": [
        {"type": "MyButtonControl", "key": "LeftCtrl"}]}]})");
    auto* c = scene().findFirst<MyButtonControl>();
    ASSERT_NE(c, nullptr);
    // The scene data names no toggle, so this test judges by the event alone. The listener can be
    // added only after the load has made the component.
    c->onKeyOrButtonPress.addListener([this] { ++fired; });
    frames();
    // J works in the tests that set no key, so its silence here shows that the loaded key replaces
    // it instead of joining it.
    tap(Key::J);
    EXPECT_EQ(fired, 0);
    tap(Key::LeftCtrl);
    EXPECT_EQ(fired, 1);

    world.engine.setScene(world.engine.makeScene("Bad"));
    auto bad = world.loadJson(R"({"objects": [{"id": 1, "name": "Shortcut", "components": [
        {"type": "MyButtonControl", "key": "NoSuchKey"}]}]})",
                              false);
    EXPECT_FALSE(bad.ok);
    // The message has to lead an author to the mistake: it names the object, the field and the
    // value that was not understood.
    EXPECT_NE(bad.error.find("Shortcut"), std::string::npos) << bad.error;
    EXPECT_NE(bad.error.find("key"), std::string::npos) << bad.error;
    EXPECT_NE(bad.error.find("unknown key 'NoSuchKey'"), std::string::npos) << bad.error;
}

TEST_F(ShortcutTest, TheNamedActionIsNeverPerformedAndIsReleasedWithItsEnabling) {
    MyButtonControl& c = shortcut();
    c.actionName = "Use";
    // The name was set after the component had been enabled, so it is switched off and on for an
    // enabling that sees "Use".
    c.setEnabled(false);
    c.setEnabled(true);
    ASSERT_NE(c.namedAction(), nullptr);
    EXPECT_EQ(c.namedAction()->name(), "Use");
    EXPECT_EQ(c.namedAction()->type(), engine::ActionType::Button);
    EXPECT_TRUE(c.namedAction()->enabled());
    EXPECT_TRUE(c.namedAction()->bindings().empty());
    // The named action has no bindings, so none of these inputs can perform it. J is left out
    // because it would fire the shortcut itself.
    for (Key k : {Key::U, Key::Space, Key::Enter, Key::E}) tap(k);
    feed.padButton(engine::GamepadButton::South, true);
    frames();
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(toggle->isOn());

    c.setEnabled(false);
    EXPECT_EQ(c.namedAction(), nullptr);
    EXPECT_EQ(c.shortcutAction(), nullptr);

    // Destroyed while enabled: nothing of it answers a press afterwards.
    c.setEnabled(true);
    // From here on the test reads the counter alone, because `c` refers to a component of the
    // destroyed object.
    c.gameObject().destroy();
    frames();
    tap(Key::J);
    EXPECT_EQ(fired, 0);
}

TEST_F(ShortcutTest, TriggeringByHandDoesWhatAPressDoes) {
    struct Case {
        const char* name;
        bool withToggle;
        bool withEvent;
    };
    const Case cases[] = {{"toggle and event", true, true},
                          {"event only", false, true},
                          {"toggle only", true, false},
                          {"neither", false, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        world.engine.setScene(world.engine.makeScene("Case"));
        // The old toggle went with the previous scene. Without this reset the cases without a
        // toggle would be handed a dangling pointer, and fired would carry over from the case
        // before.
        toggle = nullptr;
        fired = 0;
        MyButtonControl& c = shortcut(k.withToggle);
        // Assigning an empty event drops the counting listener, so fired must stay 0 while the
        // toggle still flips.
        if (!k.withEvent) c.onKeyOrButtonPress = engine::Event<>();
        // Called by its registered name, with no key fed and no frame run, so the effect has to be
        // immediate.
        EXPECT_TRUE(world.registry().call(c, "TriggerActionManually", {}));
        EXPECT_EQ(fired, k.withEvent ? 1 : 0);
        if (toggle) EXPECT_TRUE(toggle->isOn());
    }
}

class ProbeTest : public ::testing::Test, public InputWorld {
protected:
    // Counts Info lines whose whole text matches; the same text at another level is not counted.
    int lines(const char* text) {
        int n = 0;
        for (auto& l : log.lines())
            if (l.level == engine::LogLevel::Info && l.text == text) ++n;
        return n;
    }
    engine::LogCapture log;
};

TEST_F(ProbeTest, TheLastProbeMadeIsTheInstance) {
    auto* first = scene().createObject("A").addComponent<game::GameInputNew>();
    EXPECT_EQ(game::GameInputNew::Instance.get(), first);
    auto* second = scene().createObject("B").addComponent<game::GameInputNew>();
    EXPECT_EQ(game::GameInputNew::Instance.get(), second);
    frames();
    EXPECT_FALSE(first->gameObject().destroyRequested());  // no probe destroys itself
    // Destroying the later probe empties Instance. It does not fall back to the first probe,
    // although that one is still in the scene.
    second->gameObject().destroy();
    frames();
    EXPECT_EQ(game::GameInputNew::Instance.get(), nullptr);
}

TEST_F(ProbeTest, AnyWhileAKeyIsHeldEnterAndCancelWhenTheyGoDown) {
    scene().createObject("Probe").addComponent<game::GameInputNew>();
    frames();
    feed.press(Key::Space);
    frames(3);
    EXPECT_EQ(lines("Any"), 3);
    EXPECT_EQ(lines("Enter"), 0);  // nothing holds the registration: no such names
    feed.release(Key::Space);
    frames();

    scene().createObject("Input").addComponent<game::DemoInputRegistration>();
    frames();
    // Drops the three "Any" lines from above, so the counts below start at zero.
    log.clear();
    feed.press(Key::Space);
    frames(4);
    EXPECT_EQ(lines("Any"), 4);
    EXPECT_EQ(lines("Enter"), 1);
    // Space goes up and Escape goes down within one frame. A key is held in that frame too, so
    // "Any" rises from 4 to 5 while "Cancel" appears once.
    feed.release(Key::Space);
    feed.press(Key::Escape);
    frames();
    EXPECT_EQ(lines("Cancel"), 1);
    EXPECT_EQ(lines("Any"), 5);
    feed.release(Key::Escape);
    frames(2);
    EXPECT_EQ(lines("Any"), 5);

    // Both in one frame: three lines in the check order.
    log.clear();
    feed.press(Key::Space);
    feed.press(Key::Escape);
    frames();
    // Counts lines of every level, so an unexpected warning would fail here as well. It is an
    // ASSERT because the next lines index the list.
    ASSERT_EQ(log.lines().size(), 3u);
    EXPECT_EQ(log.lines()[0].text, "Any");
    EXPECT_EQ(log.lines()[1].text, "Enter");
    EXPECT_EQ(log.lines()[2].text, "Cancel");
}

}  // namespace
}  // namespace input_test
