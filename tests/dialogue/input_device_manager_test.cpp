// The input-device component follows the kind of device the player used last.
#include "dialogue/input_device_manager.h"

#include <gtest/gtest.h>

#include <functional>

#include "dialogue/engine_link.h"
#include "dialogue/input_layer.h"
#include "engine/input/input_test_feed.h"
#include "tests/support/test_world.h"

namespace {

using dialogue::InputDeviceKind;
using engine::InputTestFeed;

// Device input is fed by hand into an InputSystem that belongs to the fixture, while the component
// lives in a scene of the test world. The two are advanced separately, so a test has to step both
// for the manager to notice anything.
class InputDeviceManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The layer keeps one process-wide input system; here it is pointed at the fixture's own
        // instead of one supplied by the engine.
        dialogue::InputLayer::setInputSystem(&input);
        manager = world.scene().createObject("Input").addComponent<dialogue::InputDeviceManager>();
        // Every device exists from the start, as on a desktop with a pad and a touch screen.
        feed.keyboard();
        feed.mouse();
        feed.touchscreen();
        feed.gamepad();
        feed.joystick();
        // Processes the new devices in an input frame of their own, before a test feeds any use of
        // them.
        inputFrame();
    }
    // Time moves forward before each feed, so successive frames get the stamps 0.02, 0.04 and so
    // on.
    void inputFrame() { feed.frame(t += 0.02); }
    // The order matters: the input is queued, the input frame turns it into device state, and then
    // the world frame lets the manager read that state.
    void frame(const std::function<void(InputTestFeed&)>& use) {
        use(feed);
        inputFrame();
        world.frames(1);
    }

    testing_support::TestWorld world;
    engine::InputSystem input;
    // Built from input, which must therefore stay declared above it.
    InputTestFeed feed{input};
    double t = 0;
    dialogue::InputDeviceManager* manager = nullptr;
};

TEST_F(InputDeviceManagerTest, TheDeviceUsedLastBecomesCurrent) {
    // Except in the last two cases, before differs from after, so a manager that ignored the input
    // would fail.
    struct Case {
        const char* name;
        InputDeviceKind before;
        std::function<void(InputTestFeed&)> use;
        InputDeviceKind after;
    };
    const Case cases[] = {
        {"a key press means the keyboard", InputDeviceKind::Mouse,
         [](InputTestFeed& f) { f.press(engine::Key::W); }, InputDeviceKind::Keyboard},
        {"a mouse move means the mouse", InputDeviceKind::Keyboard,
         [](InputTestFeed& f) {
             f.moveMouse({100, 50});
         },
         InputDeviceKind::Mouse},
        {"a mouse button means the mouse", InputDeviceKind::Touch,
         [](InputTestFeed& f) { f.mouseButton(engine::MouseButton::Right, true); },
         InputDeviceKind::Mouse},
        {"a touch means touch", InputDeviceKind::Mouse,
         [](InputTestFeed& f) {
             f.touchBegin(1, {10, 10});
         },
         InputDeviceKind::Touch},
        {"a pad button means the joystick", InputDeviceKind::Keyboard,
         [](InputTestFeed& f) { f.padButton(engine::GamepadButton::South, true); },
         InputDeviceKind::Joystick},
        {"a pushed stick means the joystick", InputDeviceKind::Mouse,
         [](InputTestFeed& f) {
             f.leftStick({1, 0});
         },
         InputDeviceKind::Joystick},
        {"a joystick button means the joystick", InputDeviceKind::Touch,
         [](InputTestFeed& f) { f.joystick().setButton(0, true); }, InputDeviceKind::Joystick},
        {"a quiet frame changes nothing", InputDeviceKind::Mouse, [](InputTestFeed&) {},
         InputDeviceKind::Mouse},
        {"keyboard and mouse together keep the mouse", InputDeviceKind::Mouse,
         [](InputTestFeed& f) {
             // Both devices are used within one input frame, and the mouse, already current, must
             // not lose to the key press.
             f.press(engine::Key::E);
             f.moveMouse({3, 4});
         },
         InputDeviceKind::Mouse},
    };
    // The cases share one fixture, so whatever an earlier case left pressed would otherwise count
    // as use in the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Everything released, nothing moving: a quiet frame first.
        frame([](InputTestFeed& f) {
            // Undoes the held input of every case, whichever one ran before.
            f.release(engine::Key::W);
            f.release(engine::Key::E);
            f.mouseButton(engine::MouseButton::Right, false);
            f.touchEnd(1, {10, 10});
            f.padButton(engine::GamepadButton::South, false);
            f.leftStick({0, 0});
            f.joystick().setButton(0, false);
        });
        // The releases are input changes themselves, so another frame without any feeding follows
        // them.
        frame([](InputTestFeed&) {});
        // Set only after the quiet frames, so nothing they did to the current device can affect
        // the starting point.
        manager->setCurrentDevice(c.before);
        frame(c.use);
        EXPECT_EQ(manager->currentDevice(), c.after)
            << dialogue::inputDeviceKindName(manager->currentDevice());
    }
}

TEST_F(InputDeviceManagerTest, VirtualSticksAreNotCounted) {
    manager->setCurrentDevice(InputDeviceKind::Touch);
    // The value equals that of a fully pushed stick, but it arrives through a virtual control and
    // not through the pad, so the device stays Touch.
    frame([this](InputTestFeed&) { input.setVirtualControl("<Gamepad>/leftStick", {1, 0}); });
    EXPECT_EQ(manager->currentDevice(), InputDeviceKind::Touch);
}

TEST_F(InputDeviceManagerTest, TheEngineLinkLetsTheLayerFindTheEnginesInputSystem) {
    // Drops the system installed by SetUp, so that finding one below can only be the link's doing.
    dialogue::InputLayer::setInputSystem(nullptr);
    dialogue::Runtime runtime;
    // The service is provided before the link is constructed, and the layer has it as soon as the
    // link exists.
    world.engine.services().provide(&input);
    {
        // The inner scope ends the link's life before the last check, which shows that its
        // destruction leaves the layer without an input system.
        dialogue::EngineLink link(world.engine, runtime);
        EXPECT_EQ(dialogue::InputLayer::inputSystem(), &input);
        manager->setCurrentDevice(InputDeviceKind::Keyboard);
        frame([](InputTestFeed& f) { f.touchBegin(2, {5, 5}); });
        EXPECT_EQ(manager->currentDevice(), InputDeviceKind::Touch);
    }
    EXPECT_EQ(dialogue::InputLayer::inputSystem(), nullptr);
}

}  // namespace
