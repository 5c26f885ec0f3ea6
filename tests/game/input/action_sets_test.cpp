// The game's four action sets: device input to action phase and value, and how each set is built.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/core/log.h"
#include "engine/input/input_test_feed.h"
#include "game/input/demo_input_controls.h"
#include "game/input/my_control.h"
#include "game/input/my_new_control.h"
#include "game/input/new_controls.h"

namespace game {
namespace {

using engine::ActionPhase;
using engine::GamepadAxis;
using engine::GamepadButton;
using engine::InputTestFeed;
using engine::Key;
using engine::MouseButton;
using engine::Vec2;

// Turns a row's set name into the matching factory call and hands the caller ownership through the
// common ActionCollection base. The match is exact, spaces and case included, so "MyNewControl" is
// written without a space while "New Controls" and "My Control" have one. Any other name falls
// through to nullptr, which callers must check before using the result.
std::unique_ptr<ActionCollection> build(const std::string& set, engine::InputSystem& input) {
    if (set == "New Controls") return NewControls::Create(input);
    if (set == "MyNewControl") return MyNewControl::Create(input);
    if (set == "My Control") return MyControl::Create(input);
    if (set == "DemoInputControls") return DemoInputControls::Create(input);
    return nullptr;
}

// One row of the table below: which set to build, what to feed it and what a single action must
// report afterwards. Rows are independent, because the loop gives each of them its own input
// system.
struct Case {
    const char* name;
    const char* set;
    // The rows pass generic lambdas taking auto&; storing them as std::function over
    // InputTestFeed& fixes that parameter type, so each row can script several presses, touches or
    // axis moves in a single step.
    std::function<void(InputTestFeed&)> input;
    const char* action;
    ActionPhase phase;
    // For an action whose expected type is not Vector2 only x is compared, so a pressed button is
    // written {1, 0} and its y is never looked at.
    Vec2 value;  // x holds the value of scalar actions
    // Rows that leave this out get false, meaning the input arrives while the set is already
    // enabled.
    bool beforeEnable = false;  // the input is given before the set is enabled
};

// 1/sqrt(2) rounded to six places: W with D gives (1, 1), whose length of about 1.414 is scaled
// back to 1, leaving 0.707107 on each axis. The rounding error is far below the 1e-5 tolerance
// used in the comparison.
const float d = 0.707107f;
// Rescales the range 0.125 to 0.925 onto 0 to 1, so a tilt of 0.5 is expected as 0.375 / 0.8 =
// 0.46875, not as 0.5. The stick row at rest, (0.05, -0.1), has a length of about 0.112, under the
// lower limit, and so reads zero.
const float half = (0.5f - 0.125f) / (0.925f - 0.125f);  // a half-tilted stick past the dead zone

TEST(ActionSetsTest, DeviceInputGivesActionPhaseAndValue) {
    // Performed is expected where the input must reach the action. Waiting, always paired here
    // with a zero value, is expected where it must not, so the table also pins down bindings a set
    // does not have.
    const ActionPhase P = ActionPhase::Performed, W = ActionPhase::Waiting;
    // When several controls drive one action, the rows expect a single winner and not a sum: half
    // stick to the right (0.46875) together with W (1) gives exactly (0, 1). Opposite keys inside
    // the key composite do cancel, so W, S and D leave (1, 0). The tap rows differ only in travel:
    // moving 1 unit between touch begin and end still fires, moving 55 does not.
    const Case cases[] = {
        {"W moves up", "New Controls", [](auto& f) { f.press(Key::W); }, "Player/Move", P, {0, 1}},
        {"W and the up arrow read as one", "New Controls", [](auto& f) { f.press(Key::W); f.press(Key::UpArrow); }, "Player/Move", P, {0, 1}},
        {"W with S cancels vertically", "New Controls", [](auto& f) { f.press(Key::W); f.press(Key::S); f.press(Key::D); }, "Player/Move", P, {1, 0}},
        {"W with D is a unit diagonal", "New Controls", [](auto& f) { f.press(Key::W); f.press(Key::D); }, "Player/Move", P, {d, d}},
        {"left arrow", "New Controls", [](auto& f) { f.press(Key::LeftArrow); }, "Player/Move", P, {-1, 0}},
        {"held key reported at enable", "New Controls", [](auto& f) { f.press(Key::A); }, "Player/Move", P, {-1, 0}, true},
        {"held Shift waits for a new press", "New Controls", [](auto& f) { f.press(Key::LeftShift); }, "Player/Shift", W, {0, 0}, true},
        {"resting stick reads zero", "New Controls", [](auto& f) { f.leftStick({0.05f, -0.1f}); }, "Player/Move", W, {0, 0}},
        {"full stick", "New Controls", [](auto& f) { f.leftStick({1, 0}); }, "Player/Move", P, {1, 0}},
        {"half stick past the dead zone", "New Controls", [](auto& f) { f.leftStick({0.5f, 0}); }, "Player/Move", P, {half, 0}},
        {"stick beats a weaker key? no: key is 1", "New Controls", [](auto& f) { f.leftStick({0.5f, 0}); f.press(Key::W); }, "Player/Move", P, {0, 1}},
        {"joystick stick moves", "New Controls", [](auto& f) { f.joystick().setAxis(1, 1); }, "Player/Move", P, {0, 1}},
        {"right stick looks", "New Controls", [](auto& f) { f.rightStick({0, -1}); }, "Player/Look", P, {0, -1}},
        {"mouse delta looks", "New Controls", [](auto& f) { f.mouse(); f.moveMouse({3, 4}); }, "Player/Look", P, {3, 4}},
        {"joystick hat looks", "New Controls", [](auto& f) { f.joystick().setHat(true, false, false, false); }, "Player/Look", P, {0, 1}},
        {"right trigger fires", "New Controls", [](auto& f) { f.trigger(GamepadAxis::RightTrigger, 1); }, "Player/Fire", P, {1, 0}},
        {"left mouse fires", "New Controls", [](auto& f) { f.mouseButton(MouseButton::Left, true); }, "Player/Fire", P, {1, 0}},
        {"touch tap fires", "New Controls", [](auto& f) { f.touchBegin(1, {5, 5}); f.touchEnd(1, {6, 5}); }, "Player/Fire", P, {1, 0}},
        {"a long drag is no tap", "New Controls", [](auto& f) { f.touchBegin(1, {5, 5}); f.touchEnd(1, {60, 5}); }, "Player/Fire", W, {0, 0}},
        {"joystick trigger fires", "New Controls", [](auto& f) { f.joystick().setButton(0, true); }, "Player/Fire", P, {1, 0}},
        {"right mouse runs", "New Controls", [](auto& f) { f.mouseButton(MouseButton::Right, true); }, "Player/Shift", P, {1, 0}},
        {"gamepad South runs", "New Controls", [](auto& f) { f.padButton(GamepadButton::South, true); }, "Player/Shift", P, {1, 0}},
        {"XInput South runs", "New Controls", [](auto& f) { f.gamepad(true).setButton(GamepadButton::South, true); }, "Player/Shift", P, {1, 0}},
        {"gamepad South detects", "New Controls", [](auto& f) { f.padButton(GamepadButton::South, true); }, "Player/JoyDetect", P, {1, 0}},
        {"d-pad left detects", "New Controls", [](auto& f) { f.padButton(GamepadButton::DpadLeft, true); }, "Player/JoyDetect", P, {1, 0}},
        {"XInput d-pad down detects", "New Controls", [](auto& f) { f.gamepad(true).setButton(GamepadButton::DpadDown, true); }, "Player/JoyDetect", P, {1, 0}},
        {"plain gamepad d-pad down does not", "New Controls", [](auto& f) { f.padButton(GamepadButton::DpadDown, true); }, "Player/JoyDetect", W, {0, 0}},
        {"keys navigate", "New Controls", [](auto& f) { f.press(Key::S); }, "UI/Navigate", P, {0, -1}},
        {"d-pad navigates", "New Controls", [](auto& f) { f.padButton(GamepadButton::DpadRight, true); }, "UI/Navigate", P, {1, 0}},
        {"stick halves navigate", "New Controls", [](auto& f) { f.rightStick({0, 1}); }, "UI/Navigate", P, {0, 1}},
        {"joystick halves navigate", "New Controls", [](auto& f) { f.joystick().setAxis(0, -1); }, "UI/Navigate", P, {-1, 0}},
        {"South submits", "New Controls", [](auto& f) { f.padButton(GamepadButton::South, true); }, "UI/Submit", P, {1, 0}},
        {"Enter submits by usage", "New Controls", [](auto& f) { f.press(Key::Enter); }, "UI/Submit", P, {1, 0}},
        {"space submits", "New Controls", [](auto& f) { f.press(Key::Space); }, "UI/Submit", P, {1, 0}},
        {"Escape cancels by usage", "New Controls", [](auto& f) { f.press(Key::Escape); }, "UI/Cancel", P, {1, 0}},
        {"East cancels by usage", "New Controls", [](auto& f) { f.padButton(GamepadButton::East, true); }, "UI/Cancel", P, {1, 0}},
        {"mouse points", "New Controls", [](auto& f) { f.moveMouse({100, 50}); }, "UI/Point", P, {100, 50}},
        {"pen points", "New Controls", [](auto& f) { f.movePen({7, 9}); }, "UI/Point", P, {7, 9}},
        {"any touch points", "New Controls", [](auto& f) { f.touchBegin(1, {1, 1}); f.touchBegin(2, {30, 40}); }, "UI/Point", P, {30, 40}},
        {"mouse at rest before enable is checked", "New Controls", [](auto& f) { f.moveMouse({8, 2}); }, "UI/Point", P, {8, 2}, true},
        {"pen tip clicks", "New Controls", [](auto& f) { f.penTip(true); }, "UI/Click", P, {1, 0}},
        {"touch press clicks", "New Controls", [](auto& f) { f.touchBegin(3, {1, 1}); }, "UI/Click", P, {1, 0}},
        {"scroll", "New Controls", [](auto& f) { f.scroll({0, 2}); }, "UI/ScrollWheel", P, {0, 2}},
        {"middle click", "New Controls", [](auto& f) { f.mouseButton(MouseButton::Middle, true); }, "UI/MiddleClick", P, {1, 0}},
        {"right click", "New Controls", [](auto& f) { f.mouseButton(MouseButton::Right, true); }, "UI/RightClick", P, {1, 0}},
        {"F5", "New Controls", [](auto& f) { f.press(Key::F5); }, "UI/f5", P, {1, 0}},
        {"F9", "New Controls", [](auto& f) { f.press(Key::F9); }, "UI/f9", P, {1, 0}},
        {"H hides the dialogue", "New Controls", [](auto& f) { f.press(Key::H); }, "UI/HideDialogue", P, {1, 0}},
        {"MyNewControl: space does not submit", "MyNewControl", [](auto& f) { f.press(Key::Space); }, "UI/Submit", W, {0, 0}},
        {"MyNewControl: Enter submits", "MyNewControl", [](auto& f) { f.press(Key::Enter); }, "UI/Submit", P, {1, 0}},
        {"My Control: the mouse points nowhere", "My Control", [](auto& f) { f.moveMouse({5, 5}); }, "UI/Point", W, {0, 0}},
        {"My Control: no click", "My Control", [](auto& f) { f.mouseButton(MouseButton::Left, true); }, "UI/Click", W, {0, 0}},
        {"My Control: South no longer runs", "My Control", [](auto& f) { f.padButton(GamepadButton::South, true); }, "Player/Shift", W, {0, 0}},
        {"My Control: Shift runs", "My Control", [](auto& f) { f.press(Key::RightShift); }, "Player/Shift", P, {1, 0}},
        {"Demo: stick bound last still moves", "DemoInputControls", [](auto& f) { f.leftStick({-1, 0}); }, "Player/Move", P, {-1, 0}},
        {"Demo: joystick does not move", "DemoInputControls", [](auto& f) { f.joystick().setAxis(0, 1); }, "Player/Move", W, {0, 0}},
        {"Demo: nothing looks", "DemoInputControls", [](auto& f) { f.rightStick({1, 0}); }, "Player/Look", W, {0, 0}},
        {"Demo: touch press fires", "DemoInputControls", [](auto& f) { f.touchBegin(1, {2, 2}); }, "Player/Fire", P, {1, 0}},
        {"Demo: touch position points", "DemoInputControls", [](auto& f) { f.touchBegin(1, {2, 3}); }, "UI/Point", P, {2, 3}},
        {"Demo: pen does not point", "DemoInputControls", [](auto& f) { f.movePen({2, 3}); }, "UI/Point", W, {0, 0}},
        {"Demo: no initial check on Point", "DemoInputControls", [](auto& f) { f.moveMouse({8, 2}); }, "UI/Point", W, {0, 0}, true},
        {"Demo: touch press clicks", "DemoInputControls", [](auto& f) { f.touchBegin(1, {2, 2}); }, "UI/Click", P, {1, 0}},
        {"Demo: West right-clicks", "DemoInputControls", [](auto& f) { f.padButton(GamepadButton::West, true); }, "UI/RightClick", P, {1, 0}},
        {"Demo: South submits through its usage", "DemoInputControls", [](auto& f) { f.padButton(GamepadButton::South, true); }, "UI/Submit", P, {1, 0}},
        {"Demo: Enter submits", "DemoInputControls", [](auto& f) { f.press(Key::Enter); }, "UI/Submit", P, {1, 0}},
    };
    // System, feed and set are created anew for each row, so keys left held or devices added by
    // one row cannot leak into the next.
    for (const Case& c : cases) {
        // Adds the set and row name to any failure inside this iteration; without it, a failed
        // check would show only values and not which row produced them.
        SCOPED_TRACE(std::string(c.set) + ": " + c.name);
        engine::InputSystem input;
        InputTestFeed feed(input);
        auto controls = build(c.set, input);
        // A failed ASSERT returns from the whole test, so a set that cannot be built, or an action
        // that cannot be found, also ends the rows after it. The EXPECT checks further down let
        // the loop go on.
        ASSERT_TRUE(controls);
        engine::InputAction* action = controls->FindAction(c.action);
        ASSERT_NE(action, nullptr);
        // Input given here is processed by the frame at 0.0, while the set is still disabled. The
        // action can then learn of it only from the state the device is already in, not from a
        // change it sees happen.
        if (c.beforeEnable) c.input(feed);
        feed.frame(0.0);
        controls->Enable();
        // In the usual case the set first passes through one frame without input, so that the
        // input which follows is a fresh change on an enabled action.
        if (!c.beforeEnable) {
            feed.frame(0.016);
            c.input(feed);
        }
        // Both kinds of row meet here. For a beforeEnable row nothing new has been fed since
        // Enable, so this frame shows whether held state is picked up: a held A moves at once, a
        // held Shift stays Waiting, and a resting mouse is reported by UI/Point in New Controls
        // but not in DemoInputControls.
        feed.frame(0.032);
        EXPECT_EQ(action->phase(), c.phase);
        // The value must be read as the type the action produces, so the action's own expected
        // type picks the branch and the row does not have to state it.
        if (action->expectedValueType() == engine::ValueType::Vector2) {
            Vec2 v = action->readValue<Vec2>();
            EXPECT_NEAR(v.x, c.value.x, 1e-5f);
            EXPECT_NEAR(v.y, c.value.y, 1e-5f);
        } else {
            EXPECT_NEAR(action->readValue<float>(), c.value.x, 1e-5f);
        }
    }
}

// One button bound in two maps must reach every action that uses it: Shift and JoyDetect in Player
// and Submit in UI. No binding may consume the press and hide it from the others.
TEST(ActionSetsTest, GamepadSouthPerformsThreeActionsAtOnce) {
    engine::InputSystem input;
    InputTestFeed feed(input);
    auto controls = NewControls::Create(input);
    controls->Enable();
    int count = 0;
    // All three listeners share one counter, so the total of 3 is checked, not which action
    // contributed what.
    for (auto* a : {&controls->Player().Shift(), &controls->Player().JoyDetect(), &controls->UI().Submit()})
        a->performed.add([&](const engine::CallbackContext&) { ++count; });
    feed.padButton(GamepadButton::South, true);
    feed.frame(0.1);
    EXPECT_EQ(count, 3);
}

// Shift is bound to both the Shift key and the right mouse button, and counts as one operation for
// as long as either is held. The log records the order of phases as letters, so an extra or early
// callback would show up in the string.
TEST(ActionSetsTest, ShiftHeldOnTwoControlsCancelsWhenTheLastIsReleased) {
    engine::InputSystem input;
    InputTestFeed feed(input);
    auto controls = NewControls::Create(input);
    controls->Enable();
    std::string log;
    auto& shift = controls->Player().Shift();
    shift.performed.add([&](const engine::CallbackContext&) { log += "P"; });
    shift.canceled.add([&](const engine::CallbackContext&) { log += "C"; });
    feed.press(Key::LeftShift);
    feed.frame(0.1);
    // The second control goes down while the first still holds the action, which must not add
    // another "P".
    feed.mouseButton(MouseButton::Right, true);
    feed.frame(0.2);
    feed.release(Key::LeftShift);
    feed.frame(0.3);
    // The key is up but the mouse button still holds the action, so no "C" may have arrived yet.
    EXPECT_EQ(log, "P");
    feed.mouseButton(MouseButton::Right, false);
    feed.frame(0.4);
    // Only the release of the last held control ends the operation, giving one "P" and one "C" for
    // the two presses and two releases.
    EXPECT_EQ(log, "PC");
}

// The binding is resolved by the character a key produces, not by the key's position.
TEST(ActionSetsTest, HideDialogueFollowsTheKeyboardLayout) {
    engine::InputSystem input;
    InputTestFeed feed(input);
    auto controls = NewControls::Create(input);
    controls->Enable();
    // After this the key in the H position types a different character and the key in the J
    // position types H, so pressing Key::H must leave the action idle and pressing Key::J must
    // trigger it. Key::H stays down throughout and plays no part in the second result.
    feed.setLayout({{Key::H, U'Р'}, {Key::J, U'H'}});
    feed.press(Key::H);
    feed.frame(0.1);
    EXPECT_FALSE(controls->UI().HideDialogue().isPressed());
    feed.press(Key::J);
    feed.frame(0.2);
    EXPECT_TRUE(controls->UI().HideDialogue().isPressed());
}

// Actions can be enabled singly, without enabling their map or the set. The remaining actions must
// then stay quiet even when their own controls are used.
TEST(ActionSetsTest, EnablingOnlyPointAndMoveLeavesTheRestSilent) {
    engine::InputSystem input;
    InputTestFeed feed(input);
    auto controls = NewControls::Create(input);
    controls->UI().Point().enable();
    controls->Player().Move().enable();
    int others = 0;
    // Listens on every action except the two enabled ones, so a callback from any of them raises
    // the counter.
    for (engine::InputAction* a : controls->GetEnumerator())
        if (a != &controls->UI().Point() && a != &controls->Player().Move())
            a->performed.add([&](const engine::CallbackContext&) { ++others; });
    // These inputs are also bound to actions left disabled: W to Navigate, Space to Submit, the
    // mouse movement to Look, and the left button to Fire and Click. A count of 0 therefore shows
    // silence under real input.
    feed.press(Key::W);
    feed.press(Key::Space);
    feed.moveMouse({4, 4});
    feed.mouseButton(MouseButton::Left, true);
    feed.frame(0.1);
    EXPECT_EQ(others, 0);
    // A map reports itself enabled as soon as one of its actions is, even though enable() was
    // never called on the map itself.
    EXPECT_TRUE(controls->UI().enabled());
    EXPECT_EQ(controls->UI().Point().readValue<Vec2>(), Vec2(4, 4));
    EXPECT_EQ(controls->Player().Move().readValue<Vec2>(), Vec2(0, 1));
    // Disabling works per map: Point goes off with UI, while Move keeps the Player map enabled.
    controls->UI().Disable();
    EXPECT_FALSE(controls->UI().enabled());
    EXPECT_TRUE(controls->Player().enabled());
}

// Each Create call must yield its own actions and its own enabled state, even on a shared input
// system.
TEST(ActionSetsTest, TwoInstancesShareNothing) {
    engine::InputSystem input;
    InputTestFeed feed(input);
    auto first = NewControls::Create(input);
    auto second = NewControls::Create(input);
    first->Enable();
    second->Enable();
    EXPECT_NE(&first->Player().Move(), &second->Player().Move());
    // Disabling the first set before the key press shows both directions at once: the second still
    // performs once, and the first does not see the key.
    first->Disable();
    int reported = 0;
    second->Player().Move().performed.add([&](const engine::CallbackContext&) { ++reported; });
    feed.press(Key::D);
    feed.frame(0.1);
    EXPECT_EQ(reported, 1);
    EXPECT_FALSE(first->Player().Move().isPressed());
}

// Building must log nothing and must yield exactly the maps, actions and bindings counted below.
// The counts change whenever an action or binding is added to or removed from a set's text, so
// this table has to be updated along with it.
TEST(ActionSetsTest, EachSetBuildsWithoutAnyWarning) {
    struct Shape {
        const char* set;
        size_t playerActions, uiActions, playerBindings, uiBindings;
    };
    // My Control has one Player action fewer than the others, JoyDetect, and three UI actions
    // fewer, f5, f9 and HideDialogue, hence 4 and 10 in place of 5 and 13.
    const Shape shapes[] = {
        {"New Controls", 5, 13, 31, 43},
        {"MyNewControl", 5, 13, 31, 41},
        {"My Control", 4, 10, 23, 31},
        {"DemoInputControls", 5, 13, 26, 40},
    };
    for (const Shape& s : shapes) {
        SCOPED_TRACE(s.set);
        engine::InputSystem input;
        InputTestFeed feed(input);
        // A keyboard and a gamepad are present before the set is built, so the build is checked
        // for warnings with real devices to bind to.
        feed.keyboard();
        feed.gamepad(true);
        // Capture starts after the devices are added and just before the build, so the count of
        // lines covers the build alone.
        engine::LogCapture log;
        auto controls = build(s.set, input);
        ASSERT_TRUE(controls);
        EXPECT_EQ(log.lines().size(), 0u) << (log.lines().empty() ? "" : log.lines()[0].text);
        auto& maps = controls->asset().maps();
        // This has to be an ASSERT, since the checks below index maps[0] and maps[1]. Their order
        // matters as well: Player comes first.
        ASSERT_EQ(maps.size(), 2u);
        EXPECT_EQ(maps[0]->name(), "Player");
        EXPECT_EQ(maps[0]->actions().size(), s.playerActions);
        EXPECT_EQ(maps[1]->actions().size(), s.uiActions);
        EXPECT_EQ(maps[0]->bindings().size(), s.playerBindings);
        EXPECT_EQ(maps[1]->bindings().size(), s.uiBindings);
        EXPECT_EQ(controls->asset().name(), s.set);
        EXPECT_TRUE(controls->controlSchemes().empty());
        // Building leaves the set disabled; nothing reacts until the caller enables it.
        EXPECT_FALSE(controls->asset().enabled());
    }
}

TEST(ActionSetsTest, TextsKeepTheirKeyOrderAndUniqueIds) {
    // Works on the raw text of each set without building it. The ordered_json type is needed
    // because plain nlohmann::json sorts object keys, which would hide the order under test.
    for (const char* text : {NewControls::kJson, MyNewControl::kJson, MyControl::kJson, DemoInputControls::kJson}) {
        auto j = nlohmann::ordered_json::parse(text);
        // Joins an object's keys in text order, with a comma after each one, which is why the
        // expected strings end in a comma. A missing, extra or moved key makes the strings differ.
        auto keys = [](const nlohmann::ordered_json& o) {
            std::string s;
            for (auto it = o.begin(); it != o.end(); ++it) s += it.key() + ",";
            return s;
        };
        EXPECT_EQ(keys(j), "name,maps,controlSchemes,");
        // Map, action and binding ids all go into one set while count goes up once per insert. A
        // duplicate leaves the set smaller than count, even when it is shared between, say, an
        // action and a binding. Both start afresh for each text, so two texts may use the same id.
        std::set<std::string> ids;
        size_t count = 0;
        for (const auto& m : j["maps"]) {
            EXPECT_EQ(keys(m), "name,id,actions,bindings,");
            ids.insert(m["id"].get<std::string>());
            ++count;
            for (const auto& a : m["actions"]) {
                EXPECT_EQ(keys(a), "name,type,id,expectedControlType,processors,interactions,initialStateCheck,");
                ids.insert(a["id"].get<std::string>());
                ++count;
            }
            for (const auto& b : m["bindings"]) {
                EXPECT_EQ(keys(b), "name,id,path,interactions,processors,groups,action,isComposite,isPartOfComposite,");
                EXPECT_EQ(b["id"].get<std::string>().size(), 36u);
                ids.insert(b["id"].get<std::string>());
                ++count;
            }
        }
        EXPECT_EQ(ids.size(), count) << "every id is unique within its text";
    }
}

TEST(ActionSetsTest, MyControlHasNoJoyDetectOrSingleKeys) {
    engine::InputSystem input;
    auto controls = MyControl::Create(input);
    engine::LogCapture log;
    // Without the second argument a miss just returns nullptr and logs nothing, which the line
    // count below confirms.
    for (const char* name : {"JoyDetect", "f5", "f9", "HideDialogue"}) EXPECT_EQ(controls->FindAction(name), nullptr);
    EXPECT_EQ(log.lines().size(), 0u);
    // Passing true makes the same miss an error that names the action, yet the result is still
    // nullptr, so callers must check it either way.
    EXPECT_EQ(controls->FindAction("f5", true), nullptr);
    EXPECT_EQ(log.count(engine::LogLevel::Error, "'f5'"), 1);
    // The name is given in lower case and must still be found. Looking up the action's own id must
    // then lead to the same object.
    engine::InputAction* move = controls->FindAction("move");
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(controls->FindAction(move->id()), move);
    EXPECT_TRUE(controls->Contains(move));
}

TEST(ActionSetsTest, StrictLookupNamesWhatTheTextLacks) {
    engine::InputSystem input;
    engine::LogCapture log;
    // The text parses, but its Player map is empty and it has no UI map. Each lookup returns
    // nullptr, and the object remembers the failure, so ok() can be asked once after all lookups.
    StrictLookup lookup(input, R"({"name":"Broken","maps":[{"name":"Player","actions":[]}]})", "Broken");
    engine::ActionMap* player = lookup.map("Player");
    EXPECT_EQ(lookup.action(player, "Move"), nullptr);
    EXPECT_EQ(lookup.map("UI"), nullptr);
    EXPECT_FALSE(lookup.ok());
    EXPECT_EQ(log.count(engine::LogLevel::Error, "'Move'"), 1) << "the first miss is reported";
    StrictLookup bad(input, "{\"name\": \"x\",\n \"maps\": [ }", "Bad");
    EXPECT_FALSE(bad.ok());
    EXPECT_EQ(log.count(engine::LogLevel::Error, "line 2"), 1);
}

// Dispose ends the action in progress and leaves the set unusable, but the object itself lives on
// and its actions can still be queried.
TEST(ActionSetsTest, DisposeDetachesTheAssetForGood) {
    engine::InputSystem input;
    InputTestFeed feed(input);
    auto controls = NewControls::Create(input);
    controls->Enable();
    feed.press(Key::W);
    feed.frame(0.1);
    int canceled = 0;
    controls->Player().Move().canceled.add([&](const engine::CallbackContext&) { ++canceled; });
    // W is still held, so Move is in progress. The cancel must arrive during this call, since no
    // frame runs before the count is checked.
    controls->Dispose();
    EXPECT_EQ(canceled, 1);
    engine::LogCapture log;
    // Enabling after Dispose is refused with an error naming the set. The new key press that
    // follows must not bring Move back to life.
    controls->Enable();
    EXPECT_GE(log.count(engine::LogLevel::Error, "New Controls"), 1);
    feed.release(Key::W);
    feed.press(Key::D);
    feed.frame(0.2);
    EXPECT_FALSE(controls->Player().Move().enabled());
}

// A listener may destroy the set whose action is calling it, and other sets on the same input
// system must still get the same key press.
TEST(ActionSetsTest, SetDestroyedByAListenerWhileEnabled) {
    engine::InputSystem input;
    InputTestFeed feed(input);
    auto doomed = NewControls::Create(input);
    auto other = NewControls::Create(input);
    doomed->Enable();
    other->Enable();
    // The reset runs in the middle of the dispatch and destroys the action that owns this very
    // lambda, so nothing may be touched after it.
    doomed->Player().Move().started.add([&](const engine::CallbackContext&) { doomed.reset(); });
    int otherPerformed = 0;
    other->UI().Navigate().performed.add([&](const engine::CallbackContext&) { ++otherPerformed; });
    feed.press(Key::W);
    feed.frame(0.1);
    EXPECT_EQ(doomed, nullptr);
    EXPECT_EQ(otherPerformed, 1);
    feed.release(Key::W);
    feed.frame(0.2);
    // Navigate reports performed again when its value returns to zero, so pressing and releasing W
    // counts as 2.
    EXPECT_EQ(otherPerformed, 2);
}

}  // namespace
}  // namespace game
