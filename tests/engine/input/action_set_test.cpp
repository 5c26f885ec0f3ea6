// Action sets from JSON: faults with their position, warnings for dead bindings, masks, processors.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/input/action_set.h"
#include "engine/input/input_test_feed.h"

namespace engine {
namespace {

TEST(ActionSetTest, FaultsOfFormFailTheBuildNamingWhere) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Line and column count from one: the stray comma is the twelfth character of the second line.
    // 1e309 is well-formed JSON but beyond the largest double, about 1.8e308. A map without a name
    // is reported by its index, one with a name by that name.
    const Case cases[] = {
        {"{\"name\": \"s\",\n  \"maps\": [,]}", "set.json: malformed JSON at line 2, column 12"},
        {"[]", "set.json: the text must hold one JSON object"},
        {R"({"name": "s", "maps": [1e309]})",
         "set.json: malformed JSON: number overflow parsing '1e309'"},
        {R"({"name": "s", "maps": [-1e309]})",
         "set.json: malformed JSON: number overflow parsing '-1e309'"},
        {R"({"name":"s"})", "set.json: the key 'maps' is missing"},
        {R"({"name":"s","maps":[{"actions":[]}]})", "set.json: maps[0]: the key 'name' is missing"},
        {R"({"name":"s","maps":[{"name":"P","actions":[{"name":"a","type":"Tap"}]}]})",
         "set.json: map 'P' actions[0] ('a'): unknown action type 'Tap' (Value, Button or PassThrough)"},
        {R"({"name":"s","maps":[{"name":"P","actions":[{"name":"a","type":"Button","initialStateCheck":"yes"}]}]})",
         "set.json: map 'P' actions[0]: 'initialStateCheck' must be true or false"},
        {R"({"name":"s","maps":[{"name":"P","bindings":[{"name":""}]}]})",
         "set.json: map 'P' bindings[0]: the key 'path' is missing"},
    };
    for (const Case& c : cases) {
        InputSystem input;
        // The last argument is a label for the messages; the JSON itself comes from the string.
        auto r = ActionSet::fromJson(input, c.text, "set.json");
        EXPECT_FALSE(r) << c.text;
        EXPECT_EQ(r.error, c.error);
    }
}

TEST(ActionSetTest, DeadBindingsWarnOnceEachAndTheSetStillBuilds) {
    InputSystem input;
    // Has to exist before the build, since the warnings are logged during it.
    LogCapture log;
    // Four bindings lead nowhere: an unknown device, a position for a button, an action that does
    // not exist and an unknown composite. The last one, on q, is usable.
    auto r = ActionSet::fromJson(input, R"({"name":"s","maps":[{"name":"P",
        "actions":[{"name":"a","type":"Button","expectedControlType":"Button"}],
        "bindings":[
          {"path":"<Steering>/wheel","action":"a"},
          {"path":"<Mouse>/position","action":"a"},
          {"path":"<Keyboard>/space","action":"missing"},
          {"name":"x","path":"Circle","action":"a","isComposite":true},
          {"path":"<Keyboard>/q","action":"a"}]}]})",
                                   "set.json");
    ASSERT_TRUE(r) << r.error;
    // Four in total and one per name below leave no room for a repeated warning or one about q.
    EXPECT_EQ(log.count(LogLevel::Warning), 4);
    EXPECT_EQ(log.count(LogLevel::Warning, "'<Steering>/wheel'"), 1);
    EXPECT_EQ(log.count(LogLevel::Warning, "'<Mouse>/position'"), 1) << "a position cannot drive a button";
    EXPECT_EQ(log.count(LogLevel::Warning, "'missing'"), 1);
    EXPECT_EQ(log.count(LogLevel::Warning, "'Circle'"), 1);
}

TEST(ActionSetTest, BindingMaskRestrictsTheBindingsInUse) {
    InputSystem input;
    InputTestFeed feed(input);
    auto r = ActionSet::fromJson(input, R"({"name":"s","maps":[{"name":"P",
        "actions":[{"name":"Jump","type":"Button"}],
        "bindings":[{"path":"<Keyboard>/space","groups":";Keyboard&Mouse","action":"Jump"},
                    {"path":"<Gamepad>/buttonSouth","groups":"Gamepad","action":"Jump"}]}]})",
                                   "set.json");
    ASSERT_TRUE(r);
    ActionSet& set = *r.set;
    InputAction* jump = nullptr;
    InputBinding mask;
    // The mask's other fields stay at their defaults and do not narrow the match.
    mask.groups = "Gamepad";
    // Returns the index of the matching binding, here the second, and points jump at the action it
    // drives.
    EXPECT_EQ(set.findBinding(mask, jump), 1);
    EXPECT_EQ(jump, set.findAction("Jump"));
    set.setBindingMask(mask);
    set.enable();
    feed.press(Key::Space);
    feed.frame(0.1);
    EXPECT_FALSE(jump->isPressed());
    // Space has not been released, so the pad alone accounts for the change.
    feed.padButton(GamepadButton::South, true);
    feed.frame(0.2);
    EXPECT_TRUE(jump->isPressed());
}

TEST(ActionSetTest, ProcessorsAndCompositeModes) {
    InputSystem input;
    InputTestFeed feed(input);
    LogCapture log;
    // The js delimiter is needed because the JSON contains a closing parenthesis followed by a
    // quote, which would end a plain raw string.
    auto r = ActionSet::fromJson(input, R"js({"name":"s","maps":[{"name":"P",
        "actions":[{"name":"Digital","type":"Value","expectedControlType":"Vector2"},
                   {"name":"Scaled","type":"Value","expectedControlType":"Vector2","processors":"invertVector2(invertX=false);scaleVector2(x=2,y=2)"}],
        "bindings":[
          {"name":"k","path":"2DVector(mode=1)","action":"Digital","isComposite":true},
          {"name":"up","path":"<Keyboard>/w","action":"Digital","isPartOfComposite":true},
          {"name":"right","path":"<Keyboard>/d","action":"Digital","isPartOfComposite":true},
          {"path":"<Gamepad>/rightStick","action":"Scaled"}]}]})js",
                                   "set.json");
    ASSERT_TRUE(r) << r.error;
    EXPECT_EQ(log.count(LogLevel::Warning), 0);
    r.set->enable();
    feed.press(Key::W);
    feed.press(Key::D);
    feed.rightStick({0, 1});
    feed.frame(0.1);
    // W gives (0, 1) and D gives (1, 0); normalised, the sum would be about (0.71, 0.71).
    EXPECT_EQ(r.set->findAction("Digital")->readValue<Vec2>(), Vec2(1, 1)) << "digital mode does not normalise";
    // The inversion spares x and turns (0, 1) into (0, -1); the scaling by 2 makes it (0, -2).
    EXPECT_EQ(r.set->findAction("Scaled")->readValue<Vec2>(), Vec2(0, -2));
}

}  // namespace
}  // namespace engine
