// Every press and release of a frame reaches the actions in the order it came, however many of
// them fall between two updates; the older queries keep their per-frame meaning.
#include <gtest/gtest.h>

#include <SDL_events.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/input/action.h"
#include "engine/input/input_test_feed.h"

namespace engine {
namespace {

// Records "phase:value" for every notification of the actions it is attached to (prefixed with
// the action's name when it listens to several).
struct Trace {
    std::vector<std::string> lines;
    void attach(InputAction& a, bool named = false) {
        for (ActionNotification* n : {&a.started, &a.performed, &a.canceled})
            n->add([this, named](const CallbackContext& c) {
                std::string v = c.valueType() == ValueType::Float ? fmt::format("{}", c.readValue<float>()) : "";
                lines.push_back((named ? c.action().name() + "." : "") + actionPhaseName(c.phase()) + ":" + v);
            });
    }
    std::string take() {
        std::string s;
        for (auto& l : lines) s += (s.empty() ? "" : " ") + l;
        lines.clear();
        return s;
    }
};

class FrameOrderTest : public ::testing::Test {
protected:
    InputSystem input;
    InputTestFeed feed{input};
    double t = 0;
    void frame() { feed.frame(t += 0.016); }
};

// Two presses a device can make: keys Z and X, the left and right mouse buttons, and two
// fingers on the touchscreen (a lifted finger frees its touch, so the next finger takes it).
struct Device {
    const char* name;
    const char* bindingA;
    const char* bindingB;  // null: the first binding covers both
    std::function<void(InputTestFeed&, int which, bool down)> write;
};

const Device kDevices[] = {
    {"keys", "<Keyboard>/z", "<Keyboard>/x",
     [](InputTestFeed& f, int which, bool down) { f.keyboard().setKey(which == 0 ? Key::Z : Key::X, down); }},
    {"mouse buttons", "<Mouse>/leftButton", "<Mouse>/rightButton",
     [](InputTestFeed& f, int which, bool down) {
         f.mouseButton(which == 0 ? MouseButton::Left : MouseButton::Right, down);
     }},
    {"touches", "<Touchscreen>/touch*/press", nullptr,
     [](InputTestFeed& f, int which, bool down) {
         Vec2 at{100.0f + 200.0f * static_cast<float>(which), 100};
         if (down) f.touchBegin(which + 1, at);
         else f.touchEnd(which + 1, at);
     }},
};

// A frame's writes: 'A'/'B' press the first or second control, 'a'/'b' release it; frames are
// separated by '|'. Expected traces are per frame, separated by " | " likewise.
struct Sequence {
    const char* name;
    const char* writes;
    const char* value;
    const char* button;
    const char* passThrough;
};

const Sequence kSequences[] = {
    {"one change per frame", "A|a", "Started:1 Performed:1 | Canceled:", "Started:1 Performed:1 | Canceled:",
     "Performed:1 | Performed:0"},
    {"press and release in one frame", "Aa|", "Started:1 Performed:1 Canceled: | ",
     "Started:1 Performed:1 Canceled: | ", "Performed:1 Performed:0 | "},
    {"release of one binding and press of another in one frame", "A|aB|b",
     "Started:1 Performed:1 | Canceled: Started:1 Performed:1 | Canceled:",
     "Started:1 Performed:1 | Canceled: Started:1 Performed:1 | Canceled:",
     "Performed:1 | Performed:0 Performed:1 | Performed:0"},
    {"down, up, down in one frame", "AaA|a", "Started:1 Performed:1 Canceled: Started:1 Performed:1 | Canceled:",
     "Started:1 Performed:1 Canceled: Started:1 Performed:1 | Canceled:",
     "Performed:1 Performed:0 Performed:1 | Performed:0"},
};

TEST_F(FrameOrderTest, EveryChangeReachesEachActionTypeInOrder) {
    const ActionType types[] = {ActionType::Value, ActionType::Button, ActionType::PassThrough};
    for (const Device& d : kDevices)
        for (const Sequence& s : kSequences)
            for (ActionType type : types) {
                SCOPED_TRACE(testing::Message() << d.name << ", " << s.name << ", " << actionTypeName(type));
                InputAction action(input, "a", type, d.bindingA);
                if (d.bindingB) action.addBinding(d.bindingB);
                Trace trace;
                trace.attach(action);
                action.enable();
                frame();
                std::string got;
                for (const char* w = s.writes;; ++w) {
                    if (*w == '|' || *w == '\0') {
                        frame();
                        got += (got.empty() ? "" : " | ") + trace.take();
                        if (*w == '\0') break;
                        continue;
                    }
                    const bool down = *w == 'A' || *w == 'B';
                    d.write(feed, (*w == 'A' || *w == 'a') ? 0 : 1, down);
                }
                const char* expected = type == ActionType::Value    ? s.value
                                       : type == ActionType::Button ? s.button
                                                                    : s.passThrough;
                EXPECT_EQ(got, expected);
            }
}

TEST_F(FrameOrderTest, OlderQueriesSeeBothDownAndUpOfAPressInsideOneFrame) {
    frame();
    feed.tap(Key::Enter);
    feed.mouseButton(MouseButton::Left, true);
    feed.mouseButton(MouseButton::Left, false);
    frame();
    LegacyInput& old = input.legacy();
    EXPECT_TRUE(old.getKeyDown(Key::Enter));
    EXPECT_TRUE(old.getKeyUp(Key::Enter));
    EXPECT_FALSE(old.getKey(Key::Enter));
    EXPECT_TRUE(old.getButtonDown("Submit"));
    EXPECT_TRUE(old.getMouseButtonDown(0));
    EXPECT_TRUE(old.getMouseButtonUp(0));
    EXPECT_FALSE(old.getMouseButton(0));
    frame();
    EXPECT_FALSE(old.getKeyDown(Key::Enter));
    EXPECT_FALSE(old.getMouseButtonUp(0));
}

// Across actions too the order is the order of the changes, not the order the actions were made.
TEST_F(FrameOrderTest, ActionsHearTheFramesChangesInTheOrderTheyCame) {
    InputAction z(input, "z", ActionType::Button, "<Keyboard>/z");
    InputAction x(input, "x", ActionType::Button, "<Keyboard>/x");
    Trace trace;
    trace.attach(z, true);
    trace.attach(x, true);
    z.enable();
    x.enable();
    frame();
    feed.press(Key::X);
    feed.press(Key::Z);
    feed.release(Key::X);
    frame();
    EXPECT_EQ(trace.take(), "x.Started:1 x.Performed:1 z.Started:1 z.Performed:1 x.Canceled:");
}

// While a listener runs the devices read as they were at that change; after the update they
// read as the frame left them. Motion between two button changes lands before the second.
TEST_F(FrameOrderTest, ListenersSeeTheDevicesAsTheyWereAtTheirChange) {
    InputAction click(input, "click", ActionType::PassThrough, "<Mouse>/leftButton");
    std::vector<std::string> seen;
    click.performed.add([&](const CallbackContext& c) {
        Vec2 p = feed.mouse().position();
        seen.push_back(fmt::format("{}@{},{}", c.readValue<float>(), p.x, p.y));
    });
    click.enable();
    frame();
    feed.moveMouse({10, 10});
    feed.mouseButton(MouseButton::Left, true);
    feed.moveMouse({20, 20});
    feed.mouseButton(MouseButton::Left, false);
    feed.moveMouse({30, 30});
    frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"1@10,10", "0@20,20"}));
    EXPECT_EQ(feed.mouse().position(), Vec2(30, 30));
    EXPECT_FALSE(feed.mouse().button(MouseButton::Left).isPressed());
}

// A listener that disables its action mid-frame hears no more of that frame; one enabled in the
// middle of a frame's writes sees the frame from there on.
TEST_F(FrameOrderTest, EnablingAndDisablingFollowTheFramesOrder) {
    InputAction first(input, "first", ActionType::Button, "<Keyboard>/space");
    Trace trace;
    trace.attach(first);
    first.performed.add([&](const CallbackContext&) { first.disable(); });
    first.enable();
    frame();
    feed.tap(Key::Space);
    feed.tap(Key::Space);
    frame();
    EXPECT_EQ(trace.take(), "Started:1 Performed:1 Canceled:") << "the cancel comes from disabling";

    InputAction late(input, "late", ActionType::Value, "<Keyboard>/w");
    trace.attach(late);
    feed.tap(Key::W);  // before the action exists for the input system
    feed.press(Key::W);
    late.enable();  // W is held here: the check reports it, then the release follows
    feed.release(Key::W);
    frame();
    EXPECT_EQ(trace.take(), "Started:1 Performed:1 Canceled:");
}

// SDL events between two frames keep their order too: a key tapped twice, a click.
TEST_F(FrameOrderTest, SdlEventsBetweenTwoFramesKeepTheirOrder) {
    InputAction note(input, "note", ActionType::Value, "<Keyboard>/z");
    note.addBinding("<Keyboard>/x");
    InputAction click(input, "click", ActionType::Button, "<Mouse>/leftButton");
    int notePerformed = 0, clicks = 0;
    note.performed.add([&](const CallbackContext&) { ++notePerformed; });
    click.performed.add([&](const CallbackContext&) { ++clicks; });
    note.enable();
    click.enable();
    input.addSdlDevices();
    auto key = [](Uint32 type, SDL_Scancode code) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = code;
        return e;
    };
    auto button = [](Uint32 type) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        return e;
    };
    input.beginFrame(0);
    input.update();
    input.beginFrame(0.016);
    for (const SDL_Event& e : {key(SDL_KEYDOWN, SDL_SCANCODE_Z), key(SDL_KEYUP, SDL_SCANCODE_Z),
                               key(SDL_KEYDOWN, SDL_SCANCODE_X), button(SDL_MOUSEBUTTONDOWN),
                               button(SDL_MOUSEBUTTONUP)})
        input.handleSdlEvent(e);
    input.update();
    EXPECT_EQ(notePerformed, 2) << "Z, then X after Z's release";
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine
