// Controller assets: what a valid file becomes, and bad files rejected with the asset and item.
#include "engine/animation/controller_loader.h"

#include <gtest/gtest.h>

#include "animation_world.h"

namespace engine::test {
namespace {

// Feeds JSON text to the controller parser and checks both outcomes: the asset built from a valid
// file, and the error for a bad one. The parser gets the text, a name to put in messages, the
// property bindings and a sprite catalog. Its result converts to true on success; otherwise
// `error` says which asset and item is wrong. The valid asset is also given to a live controller,
// to show that its layers can be played. The last test goes through the file loader, which reports
// an unreadable file in the same way.
TEST(ControllerLoaderTest, ReadsLayersStatesClipsAndTransitions) {
    AnimationWorld world;
    // Covers both ways to write a frame, a plain name that uses the clip's sheet and an object
    // that names its own. The events are listed out of time order, and the two layers differ in
    // whether they name a default state.
    auto r = parseControllerAsset(R"({
      "parameters": [{"name": "moving", "type": "bool", "default": true}, {"name": "n", "type": "int", "default": -2}],
      "clips": [
        {"name": "walk", "sheet": "hero.png", "frames": ["w0", {"sheet": "other.png", "frame": "w1"}], "frameRate": 8,
         "events": [{"time": 0.2, "method": "Step", "argument": 1.5}, {"time": 0.1, "method": "Step"}]},
        {"name": "empty"}
      ],
      "layers": [
        {"name": "Body", "default": "Walk", "states": [{"name": "Idle", "clip": "empty"}, {"name": "Walk", "clip": "walk", "speed": 2}],
         "transitions": [{"from": "Walk", "to": "Idle", "conditions": [{"parameter": "moving", "equals": false}]}]},
        {"name": "Face", "states": [{"name": "Blink"}]}
      ]
    })",
                                  "hero.json", {&world.system.bindings(), &world.catalog});
    // Must end the test on failure, because the next line dereferences the asset.
    ASSERT_TRUE(r) << r.error;
    const ControllerAsset& a = *r.asset;
    EXPECT_EQ(a.assetPath(), "hero.json");
    ASSERT_EQ(a.parameters.size(), 2u);
    EXPECT_TRUE(a.parameters[0].defaultBool);
    EXPECT_EQ(a.parameters[1].defaultInt, -2);
    const AnimationClip& walk = a.clips[0];
    EXPECT_FLOAT_EQ(walk.length, 0.25f);  // two frames at 8 fps
    // The frame's own sheet wins over the clip's "hero.png".
    EXPECT_EQ(walk.frames[1].sheet, "other.png");
    // Checked for null before the name is read through it.
    ASSERT_NE(walk.frames[1].sprite, nullptr);
    EXPECT_EQ(walk.frames[1].sprite->name(), "w1");
    ASSERT_EQ(walk.events.size(), 2u);
    EXPECT_EQ(walk.events[0].time, 0.1f);  // sorted by time
    // The event listed first, at 0.2 s, is now second, and its argument has moved with it.
    // std::get throws if the number was stored as anything but a float.
    EXPECT_EQ(std::get<float>(walk.events[1].argument), 1.5f);
    EXPECT_EQ(a.clips[1].length, 1.0f);  // no extent: one second
    ASSERT_EQ(a.layers.size(), 2u);
    // "default" names Walk, which is second in the list, so the index is 1.
    EXPECT_EQ(a.layers[0].defaultState, 1);
    // The full path is layer name, dot, state name. Its hash is what play and state comparisons
    // can use in place of the text.
    EXPECT_EQ(a.layers[0].states[1].fullPath, "Body.Walk");
    EXPECT_EQ(a.layers[0].states[1].fullPathHash, animationHash("Body.Walk"));
    // A transition is kept with the state it leaves, so it appears under Walk and not Idle.
    EXPECT_EQ(a.layers[0].states[1].transitions.size(), 1u);
    // -1 marks a state that has no clip.
    EXPECT_EQ(a.layers[1].states[0].clip, -1);

    auto& c = world.controller("Hero", r.asset);
    EXPECT_EQ(c.layerCount(), 2);
    EXPECT_EQ(c.currentStateName(1), "Blink");
    // With layer -1 the state is looked for across the layers. The Body layer has no Blink, so the
    // match is on layer 1.
    c.play("Blink", -1, 0.5f);  // found on layer 1
    // A zero step brings the play into effect without adding to the 0.5 asked for.
    c.advance(0);
    EXPECT_NEAR(c.currentStateNormalisedTime(1), 0.5f, 1e-6f);
}

TEST(ControllerLoaderTest, BadAssetsNameTheAssetAndTheItem) {
    // `error` is the start of the expected message and may leave off its end, because the check
    // below compares a prefix.
    struct Case {
        const char* name;
        const char* json;
        const char* error;
    };
    // A message leads from the asset through the item to the detail, as in "transition 0 (A -> B):
    // condition 0". Items with names are given by name, while frames, tracks, keys, conditions and
    // transitions are counted from 0. A new case should hold one mistake, so that it is clear
    // which check must answer. The unclosed text is 25 bytes long, hence byte 26 for the place
    // where input ran out. 1e309 is beyond the largest double, about 1.8e308.
    const Case cases[] = {
        {"missing parameter in a condition",
         R"({"states": [{"name": "A"}, {"name": "B"}], "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "movng"}]}]})",
         "bad.json: transition 0 (A -> B): condition 0: parameter 'movng' does not exist"},
        {"missing destination state",
         R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "Wlk", "exitTime": 1}]})",
         "bad.json: transition 0 (A -> Wlk): state 'Wlk' does not exist"},
        {"missing source state",
         R"({"states": [{"name": "A"}], "transitions": [{"from": "X", "to": "A", "exitTime": 1}]})",
         "bad.json: transition 0 (X -> A): state 'X' does not exist"},
        {"missing default state", R"({"default": "Nope", "states": [{"name": "A"}]})",
         "bad.json: layer 'Base': 'default': state 'Nope' does not exist"},
        {"missing clip", R"({"states": [{"name": "A", "clip": "nope"}]})",
         "bad.json: state 'A': clip 'nope' does not exist"},
        {"missing sprite",
         R"({"clips": [{"name": "walk", "sheet": "hero.png", "frames": ["w0", "missing_1"]}], "states": [{"name": "A"}]})",
         "bad.json: clip 'walk': frame 1: sprite 'missing_1' of sheet 'hero.png' does not exist"},
        {"frame without a sheet",
         R"({"clips": [{"name": "walk", "frames": ["w0"]}], "states": [{"name": "A"}]})",
         "bad.json: clip 'walk': frame 0: frame 'w0' names no sheet"},
        {"missing property",
         R"({"clips": [{"name": "c", "tracks": [{"property": "Nope.alpha", "keys": [{"time": 0, "value": 1}]}]}], "states": [{"name": "A"}]})",
         "bad.json: clip 'c': track 0: property 'Nope.alpha' does not exist"},
        {"key of the wrong width",
         R"({"clips": [{"name": "c", "tracks": [{"property": "Transform.localScale", "keys": [{"time": 0, "value": [1, 2]}]}]}], "states": [{"name": "A"}]})",
         "bad.json: clip 'c': track 0: key 0: expected 3 numbers for a vec3 property"},
        {"blend over a bool",
         R"({"parameters": [{"name": "b", "type": "bool"}, {"name": "y", "type": "float"}], "clips": [{"name": "c"}],
          "states": [{"name": "A", "blend": {"x": "b", "y": "y", "motions": [{"position": [0, 0], "clip": "c"}]}}]})",
         "bad.json: state 'A': blend: parameter 'b' is a bool, a blend needs a float"},
        {"blend over a missing parameter",
         R"({"parameters": [{"name": "y", "type": "float"}], "clips": [{"name": "c"}],
          "states": [{"name": "A", "blend": {"x": "moveX", "y": "y", "motions": [{"position": [0, 0], "clip": "c"}]}}]})",
         "bad.json: state 'A': blend: parameter 'moveX' does not exist"},
        {"bool compared as a float",
         R"({"parameters": [{"name": "b", "type": "bool"}], "states": [{"name": "A"}, {"name": "B"}],
          "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "b", "greater": 1}]}]})",
         "bad.json: transition 0 (A -> B): condition 0: parameter 'b': a bool is compared with "
         "'equals' only"},
        {"float compared for equality",
         R"({"parameters": [{"name": "f", "type": "float"}], "states": [{"name": "A"}, {"name": "B"}],
          "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "f", "equals": 1}]}]})",
         "bad.json: transition 0 (A -> B): condition 0: parameter 'f': a float is compared with "
         "'greater' or 'less'"},
        {"trigger with a comparison",
         R"({"parameters": [{"name": "t", "type": "trigger"}], "states": [{"name": "A"}, {"name": "B"}],
          "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "t", "equals": true}]}]})",
         "bad.json: transition 0 (A -> B): condition 0: parameter 't': a trigger condition makes "
         "no comparison"},
        {"transition that always fires",
         R"({"states": [{"name": "A"}, {"name": "B"}], "transitions": [{"from": "A", "to": "B"}]})",
         "bad.json: transition 0 (A -> B): a transition needs conditions or an exit time"},
        {"two states of one name", R"({"states": [{"name": "A"}, {"name": "A"}]})",
         "bad.json: state 'A': two states share this name"},
        {"two parameters of one name",
         R"({"parameters": [{"name": "p", "type": "int"}, {"name": "p", "type": "bool"}], "states": [{"name": "A"}]})",
         "bad.json: parameter 'p': two parameters share this name"},
        {"unknown parameter type",
         R"({"parameters": [{"name": "p", "type": "double"}], "states": [{"name": "A"}]})",
         "bad.json: parameter 'p': unknown type 'double'"},
        {"default of the wrong type",
         R"({"parameters": [{"name": "p", "type": "float", "default": "one"}], "states": [{"name": "A"}]})",
         "bad.json: parameter 'p': 'default': expected a number"},
        {"typo in a key", R"({"clips": [{"name": "c", "frameRat": 8}], "states": [{"name": "A"}]})",
         "bad.json: clip 0: unknown key 'frameRat'"},
        {"zero frame rate",
         R"({"clips": [{"name": "c", "frameRate": 0}], "states": [{"name": "A"}]})",
         "bad.json: clip 'c': 'frameRate' must be above 0"},
        {"no states", R"({"states": []})",
         "bad.json: layer 'Base': a layer needs at least one state"},
        {"both layers and states", R"({"layers": [], "states": [{"name": "A"}]})",
         "bad.json: give either 'layers' or one layer's 'states'"},
        {"not JSON", R"({"states": [{"name": "A"})", "bad.json: not valid JSON (byte 26)"},
        {"a number beyond range", R"({"states": [{"name": "A", "speed": 1e309}]})",
         "bad.json: not valid JSON (byte 0): number overflow parsing '1e309'"},
    };
    // One world provides the bindings and the catalog for all cases. The catalog refuses just
    // those frame names that begin with "missing", which is why the sprite case uses `missing_1`.
    AnimationWorld world;
    for (const Case& k : cases) {
        // Adds the case name to a failure, since the expectations below are the same lines for the
        // whole table.
        SCOPED_TRACE(k.name);
        auto r =
            parseControllerAsset(k.json, "bad.json", {&world.system.bindings(), &world.catalog});
        EXPECT_FALSE(r);
        // rfind with position 0 can match at the very start or not at all, so a result of 0 means
        // that the message begins with the expected text. On a mismatch the full message is
        // printed.
        EXPECT_EQ(r.error.rfind(k.error, 0), 0u) << r.error;
    }
}

TEST(ControllerLoaderTest, AMissingFileIsAnError) {
    // The options are left empty, with neither bindings nor a catalog, as there is no content to
    // resolve. The error repeats the path as it was given, and the result is false.
    auto r = loadControllerAsset("content/animations/no_such_controller.json", {});
    EXPECT_FALSE(r);
    EXPECT_EQ(r.error, "content/animations/no_such_controller.json: cannot read the file");
}

}  // namespace
}  // namespace engine::test
