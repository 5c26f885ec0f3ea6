// Devices fed by SDL events, current devices, touches and the older queries.
#include <gtest/gtest.h>

#include <SDL_events.h>

#include "engine/core/log.h"
#include "engine/input/input_test_feed.h"

namespace engine {
namespace {

// The scancode is the key's place on the board and the keycode is what the user's layout puts
// there. They are passed separately so that a test can make them differ.
SDL_Event keyEvent(Uint32 type, SDL_Scancode code, SDL_Keycode sym) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.keysym.sym = sym;
    return e;
}

// Sends one event of each kind through a single frame and reads the devices after the update. Only
// the gamepad is added by hand; the mouse and touchscreen appear through their events.
TEST(DevicesTest, SdlEventsFeedTheDevices) {
    InputSystem input;
    // Needed by the position checks. SDL counts y downwards, so mouse y 50 becomes 600 - 50 = 550.
    // Finger coordinates are fractions of the screen: 0.5 * 800 = 400 and (1 - 0.25) * 600 = 450.
    input.setScreenSize(800, 600);
    input.beginFrame(0);
    input.handleSdlEvent(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_W, SDLK_w));
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 100;
    motion.motion.y = 50;
    motion.motion.xrel = 4;
    // Downward in SDL, so the delta's y comes out as -2.
    motion.motion.yrel = 2;
    input.handleSdlEvent(motion);
    Gamepad& pad = input.addGamepad(false, 42);
    SDL_Event axis{};
    axis.type = SDL_CONTROLLERAXISMOTION;
    // Must equal the id given to addGamepad, which is how the event finds its pad.
    axis.caxis.which = 42;
    axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    axis.caxis.value = -32767;  // pushed up
    input.handleSdlEvent(axis);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    input.handleSdlEvent(finger);
    input.update();

    ASSERT_NE(input.keyboard(), nullptr);
    EXPECT_TRUE(input.keyboard()->key(Key::W).isPressed());
    EXPECT_TRUE(input.keyboard()->key(Key::W).wasPressedThisFrame());
    EXPECT_EQ(input.mouse()->position(), Vec2(100, 550)) << "origin bottom-left";
    EXPECT_EQ(input.mouse()->delta(), Vec2(4, -2));
    EXPECT_EQ(pad.leftStick(), Vec2(0, 1));
    EXPECT_EQ(input.touchscreen()->primaryPosition(), Vec2(400, 450));
    EXPECT_EQ(input.pointer(), input.touchscreen()) << "the last used pointer";

    // A frame without events: motion falls back to zero and W, though still held, no longer counts
    // as pressed this frame.
    input.beginFrame(0.1);
    input.update();
    EXPECT_EQ(input.mouse()->delta(), Vec2(0, 0)) << "deltas last one frame";
    EXPECT_FALSE(input.keyboard()->key(Key::W).wasPressedThisFrame());
}

TEST(DevicesTest, KeyEventsTeachTheLayoutAndRepeatsAreIgnored) {
    InputSystem input;
    Keyboard& kb = input.addKeyboard();
    input.handleSdlEvent(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_Q, 'a'));  // an AZERTY layout
    EXPECT_EQ(kb.layoutCharacter(Key::Q), U'A');
    // A release is used because ignoring it can be seen: Q stays pressed. A repeated press would
    // leave the key down either way.
    SDL_Event repeat = keyEvent(SDL_KEYUP, SDL_SCANCODE_Q, 'a');
    repeat.key.repeat = 1;
    input.handleSdlEvent(repeat);
    EXPECT_TRUE(kb.key(Key::Q).isPressed());
}

TEST(DevicesTest, CurrentDevicesFollowUseAndRemoval) {
    InputSystem input;
    EXPECT_EQ(input.pointer(), nullptr);
    Gamepad& a = input.addGamepad();
    Gamepad& b = input.addGamepad(true);
    // Adding a second pad does not make it current; pressing one of its buttons does.
    EXPECT_EQ(input.gamepad(), &a);
    b.setButton(GamepadButton::North, true);
    EXPECT_EQ(input.gamepad(), &b);
    input.removeDevice(b.id());
    EXPECT_EQ(input.gamepad(), &a);
    // The reference stays valid after removal, so code holding the device can finish its frame.
    EXPECT_TRUE(b.hasLayout("Gamepad")) << "still readable until the next frame";
}

TEST(DevicesTest, PrimaryTouchAndTaps) {
    InputSystem input;
    InputTestFeed feed(input);
    feed.frame(1.0);
    // Both fingers go down with the clock at 1.0. The first one becomes the primary touch.
    feed.touchBegin(7, {10, 10});
    feed.touchBegin(8, {50, 50});
    feed.frame(1.05);
    Touchscreen& t = feed.touchscreen();
    EXPECT_EQ(t.primaryPosition(), Vec2(10, 10));
    EXPECT_EQ(t.activeTouchCount(), 2);
    // Lifted at 1.05, after 0.05 seconds and one unit of movement, which still counts as a tap.
    feed.touchEnd(7, {11, 10});
    EXPECT_TRUE(t.findControl("primaryTouch/tap")->isPressed());
    feed.frame(1.1);
    EXPECT_TRUE(t.findControl("primaryTouch/tap")->isPressed()) << "the tap belongs to the frame it ended in";
    feed.frame(1.2);
    EXPECT_FALSE(t.findControl("primaryTouch/tap")->isPressed()) << "a tap lasts one frame";
    // Moves the clock without running an update, so finger 8 is lifted a full second after it went
    // down.
    input.beginFrame(2.0);
    feed.touchEnd(8, {50, 50});
    EXPECT_FALSE(t.findControl("touch1/tap")->isPressed()) << "too long for a tap";
}

TEST(DevicesTest, OlderQueries) {
    InputSystem input;
    InputTestFeed feed(input);
    feed.frame(0);
    feed.press(Key::Escape);
    // The older queries know this button both as number 1 and as "Fire2".
    feed.mouseButton(MouseButton::Right, true);
    feed.press(Key::D);
    feed.frame(0.1);
    LegacyInput& old = input.legacy();
    EXPECT_TRUE(old.getKeyDown(Key::Escape));
    EXPECT_TRUE(old.getKey(Key::Escape));
    EXPECT_TRUE(old.getMouseButtonDown(1));
    EXPECT_TRUE(old.getButtonDown("Fire2"));
    EXPECT_TRUE(old.anyKey());
    // The raw axis jumps straight to 1, while the smoothed one moves 3 * 0.1 = 0.3 in this frame
    // and reaches 0.6 after the next.
    EXPECT_EQ(old.getAxisRaw("Horizontal"), 1.0f);
    EXPECT_NEAR(old.getAxis("Horizontal"), 0.3f, 1e-5f) << "smoothed at 3 per second";
    feed.frame(0.2);
    // Escape is still held here; only its down edge has passed.
    EXPECT_FALSE(old.getKeyDown(Key::Escape));
    EXPECT_NEAR(old.getAxis("Horizontal"), 0.6f, 1e-5f);
    feed.release(Key::Escape);
    feed.frame(0.3);
    EXPECT_TRUE(old.getKeyUp(Key::Escape));
    LogCapture log;
    old.getAxis("Throttle");
    old.getAxis("Throttle");
    // Asking twice for an unknown axis logs its error once, so a query made every frame does not
    // flood the log.
    EXPECT_EQ(log.count(LogLevel::Error, "'Throttle'"), 1);
}

TEST(DevicesTest, FocusLossReleasesHeldKeys) {
    InputSystem input;
    InputTestFeed feed(input);
    feed.press(Key::W);
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // A key let go while another window has focus sends no release here, so without this W would
    // stay down. The key reads as up straight away, with no update in between.
    input.handleSdlEvent(e);
    EXPECT_FALSE(feed.keyboard().key(Key::W).isPressed());
}

}  // namespace
}  // namespace engine
