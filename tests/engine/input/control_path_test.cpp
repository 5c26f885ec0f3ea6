// Binding paths: grammar, layouts, names without case, usages, wildcards, characters and keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/control_path.h"
#include "engine/input/input_system.h"

namespace engine {
namespace {

// Collects matches device by device in the order of input.devices(), so expected lists depend on
// the order in which a test adds its devices. A path that does not parse gives the single entry
// "<parse error>", which keeps it apart from a valid path that matches nothing and gives an empty
// list.
std::vector<std::string> resolveAll(InputSystem& input, const char* path) {
    auto p = ControlPath::parse(path);
    std::vector<std::string> out;
    if (!p) return {"<parse error>"};
    for (InputDevice* d : input.devices()) {
        std::vector<InputControl*> found;
        p->resolve(*d, found);
        for (InputControl* c : found) out.push_back(c->path());
    }
    return out;
}

TEST(ControlPathTest, PathsResolveToTheControlsTheyName) {
    InputSystem input;
    input.addKeyboard();
    input.addMouse();
    input.addPen();
    input.addTouchscreen();
    // Appears as /XInputController in the results, yet paths written with <Gamepad> find it as
    // well.
    input.addGamepad(true);
    input.addJoystick();
    struct Case {
        const char* path;
        std::vector<std::string> expected;
    };
    // Names match without regard to case, so W finds /Keyboard/w. "#(/)" picks a key by its
    // character and finds slash. {Submit} picks by usage and matches on two devices, keyboard
    // first because it was added first. The last two rows parse but match nothing.
    const Case cases[] = {
        {"<Keyboard>/w", {"/Keyboard/w"}},
        {"<Keyboard>/W", {"/Keyboard/w"}},
        {"<Keyboard>/shift", {"/Keyboard/shift"}},
        {"<Keyboard>/#(h)", {"/Keyboard/h"}},
        {"<Keyboard>/#(/)", {"/Keyboard/slash"}},
        {"*/{Submit}", {"/Keyboard/enter", "/XInputController/buttonSouth"}},
        {"*/{Cancel}", {"/Keyboard/escape", "/XInputController/buttonEast"}},
        {"<Gamepad>/leftStick/up", {"/XInputController/leftStick/up"}},
        {"<XInputController>/dpad/down", {"/XInputController/dpad/down"}},
        {"<Pointer>/delta", {"/Mouse/delta", "/Pen/delta", "/Touchscreen/delta"}},
        {"<Touchscreen>/Press", {"/Touchscreen/press"}},
        {"<Touchscreen>/primaryTouch/tap", {"/Touchscreen/primaryTouch/tap"}},
        {"<Joystick>/{Hatswitch}", {"/Joystick/hat"}},
        {"<XRController>/{Primary2DAxis}", {}},
        {"<Mouse>/nothing", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(resolveAll(input, c.path), c.expected);
    }
    // The wildcard matches ten touch controls with one position each. primaryTouch does not begin
    // with "touch" and stays out.
    EXPECT_EQ(resolveAll(input, "<Touchscreen>/touch*/position").size(), 10u);
}

TEST(ControlPathTest, MalformedPathsAreRejectedWithAReason) {
    // Among these are a missing layout bracket, an empty layout, a path with no control after the
    // device, an unclosed usage, two characters where "#( )" takes one, and an empty part between
    // slashes.
    for (const char* bad : {"", "Keyboard/w", "<Keyboard", "<>/w", "<Keyboard>", "<Keyboard>/", "*/{Submit",
                            "<Keyboard>/#(ab)", "<Keyboard>//w"}) {
        SCOPED_TRACE(bad);
        // Fresh for each path, so a reason left by an earlier one cannot satisfy the check below.
        std::string error;
        EXPECT_FALSE(ControlPath::parse(bad, &error));
        EXPECT_FALSE(error.empty());
    }
}

// Ties the key functions to the path grammar: LeftCtrl becomes "<Keyboard>/LeftCtrl", which must
// resolve to exactly "/Keyboard/leftCtrl". A key added to the enumeration without a matching
// control fails here.
TEST(ControlPathTest, EveryKeyOfTheEnumerationFormsAPathThatResolves) {
    InputSystem input;
    input.addKeyboard();
    for (Key k : allKeys()) {
        std::string path = "<Keyboard>/" + std::string(keyName(k));
        auto found = resolveAll(input, path.c_str());
        // Ends the test on a wrong count, before found[0] could read from an empty list.
        ASSERT_EQ(found.size(), 1u) << path;
        EXPECT_EQ(found[0], "/Keyboard/" + keyControlName(k));
    }
    struct Case {
        const char* name;
        Key key;
        const char* control;
    };
    const Case named[] = {{"J", Key::J, "j"}, {"LeftCtrl", Key::LeftCtrl, "leftCtrl"}, {"Escape", Key::Escape, "escape"},
                          {"Z", Key::Z, "z"}, {"X", Key::X, "x"}};
    for (const Case& c : named) {
        EXPECT_EQ(keyFromName(c.name), c.key);
        EXPECT_EQ(keyName(c.key), c.name);
        EXPECT_EQ(keyControlName(c.key), c.control);
    }
    // Lookup ignores case, although keyName gives back one fixed spelling.
    EXPECT_EQ(keyFromName("leftctrl"), Key::LeftCtrl);
    EXPECT_FALSE(keyFromName("Hyper"));
}

TEST(ControlPathTest, KnownLayouts) {
    // Includes general layouts such as Pointer next to concrete ones, and a lower-case name, which
    // must be known too.
    for (const char* l : {"Keyboard", "mouse", "Pen", "Touchscreen", "Pointer", "Gamepad", "XInputController",
                          "Joystick", "XRController"})
        EXPECT_TRUE(isKnownLayout(l)) << l;
    EXPECT_FALSE(isKnownLayout("Wheel"));
}

}  // namespace
}  // namespace engine
