// The cocktail glass frame by frame: the start, pouring at the scaled frame step, the frame that
// would overflow, OnFull on every full frame, the colour mix, the stream, the controls' edge
// cases, a scene without its liquid or stream, and Lua reading what was poured.
#include "game/minigames/cocktail/cocktail.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue/engine_link.h"
#include "dialogue/runtime.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/render_registration.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_types.h"
#include "game/minigames/cocktail/register_cocktail_types.h"
#include "tests/support/test_world.h"

namespace {

using engine::Color;
using engine::LogLevel;

// The variables the glass sets to 0 at its start. A drink is counted under "Drink." plus its name
// in the scene, so the spelling must match exactly.
constexpr const char* kVariables[] = {"Drink.Vodka", "Drink.Vine", "Drink.Rum", "Drink.Juce",
                                      "Drink.Cola"};

// Ids: 1 Canvas, 2 Liquid, 3 Stream, 4 Bar. Drinks: 0 Vodka red, 1 Cola blue (both half
// transparent, pouring 20 a second), 2 Rum opaque green.
constexpr const char* kScene = R"({"objects": [
  {"id": 1, "name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectBox"}]},
  {"id": 2, "name": "Liquid", "parent": 1, "scale": [1, 0.3, 1], "components": [
    {"type": "RectBox"}, {"type": "Image", "color": [1, 1, 1, 1]}]},
  {"id": 3, "name": "Stream", "components": [{"type": "ParticleEmitter"}]},
  {"id": 4, "name": "Bar", "components": [{"type": "Cocktail", "liquid": 2, "Particle": 3,
    "drinks": [
      {"name": "Vodka", "color": [1, 0, 0, 0.5], "colorChangeSpeed": 1, "pourSpeed": 20},
      {"name": "Cola", "color": [0, 0, 1, 0.5], "colorChangeSpeed": 1, "pourSpeed": 20},
      {"name": "Rum", "color": [0, 1, 0, 1], "colorChangeSpeed": 1, "pourSpeed": 20}]}]}
]})";

// Drives a real glass in a loaded scene. What was poured is read back from the dialogue runtime's
// variables, while the fill, colour and stream are read from the scene's own components.
class CocktailTest : public ::testing::Test {
protected:
    CocktailTest() {
        engine::Log::setStderrEnabled(false);
        auto& registry = world.registry();
        engine::registerRenderTypes(registry);
        engine::registerUiTypes(registry);
        game::registerCocktailTypes(registry);
        // An EXPECT and not an ASSERT, because a fatal assertion returns from the function and
        // cannot be used in a constructor.
        EXPECT_TRUE(runtime.loadDatabase("content/dialogue/demo.json"));
        // Frames above the engine's usual cap on a frame's step.
        world.time().maximumDeltaTime = 1;
    }

    void load(const std::string& sceneText = kScene) {
        world.loadJson(sceneText);
        scene = &world.scene();
        glass = scene->find("Bar")->getComponent<game::Cocktail>();
        // Added before the first frame so that no event is missed. A load makes a new glass with
        // its own listener, but the counter lives on, so tests that load in a loop set it back to
        // 0.
        glass->OnFull.addListener([this] { ++fullEvents; });
        world.frames(1, step);  // the start
    }
    // Looked up afresh at each call, so it stays right after a reload; null if the scene has no
    // such object.
    engine::ParticleEmitter* stream() const {
        auto* o = scene->find("Stream");
        return o ? o->getComponent<engine::ParticleEmitter>() : nullptr;
    }
    engine::UiImage* liquid() const {
        auto* o = scene->find("Liquid");
        return o ? o->getComponent<engine::UiImage>() : nullptr;
    }
    // The level is shown as the liquid's vertical scale, from 0 for empty to 1 for full. The scene
    // must have its liquid image.
    float fill() const { return liquid()->transform().localScale().y; }
    double poured(const char* name) { return runtime.variables().number(name); }
    void frames(int n) { world.frames(n, step); }

    // Seconds per frame. At 20 a second a drink pours 5 per frame, so 20 frames fill the glass to
    // 100. Set it before load() to change the pace of a whole case.
    float step = 0.25f;
    dialogue::Runtime runtime;
    testing_support::TestWorld world;
    // Built from the engine and the runtime, so it is declared after both and destroyed before
    // them.
    dialogue::EngineLink link{world.engine, runtime};
    engine::LogCapture log;
    engine::Scene* scene = nullptr;
    game::Cocktail* glass = nullptr;
    int fullEvents = 0;
};

TEST_F(CocktailTest, TheStartStopsTheStreamAndEmptiesTheGlass) {
    // Values other than 0 beforehand, so that a 0 afterwards proves the start wrote it.
    for (const char* name : kVariables) runtime.variables().setNumber(name, 7);
    runtime.variables().setNumber("Drink.Tea", 7);
    // load() would already run the first frame; here the stream has to be seen playing before the
    // start stops it.
    world.loadJson(kScene);
    scene = &world.scene();
    ASSERT_TRUE(stream()->isPlaying()) << "the stream plays on creation";
    world.frames(1, step);
    EXPECT_FALSE(stream()->isPlaying());
    for (const char* name : kVariables) EXPECT_EQ(poured(name), 0) << name;
    EXPECT_EQ(poured("Drink.Tea"), 7) << "only the five are zeroed";
    // Only the height changes, from the scene's 0.3 to 0; the width and depth keep their 1.
    EXPECT_EQ(liquid()->transform().localScale(), engine::Vec3(1, 0, 1));
    EXPECT_EQ(liquid()->color, Color(0, 0, 0, 0));
    EXPECT_EQ(scene->find("Bar")->getComponent<game::Cocktail>()->volume(), 0);
}

TEST_F(CocktailTest, PouringFillsTheGlassAtTheScaledFrameStep) {
    struct Case {
        const char* name;
        float step, timeScale;
        int framesBelowFull;  // frames that pour their whole amount
        float volumeThen;
    };
    // Amounts per frame: 0.25 · 20 = 5, 0.375 · 20 = 7.5 and 0.125 · 2 · 20 = 5. Thirteen frames
    // of 7.5 make 97.5, and the fourteenth would reach 105. The steps are binary fractions, so the
    // sums are exact and can be compared with 100 directly.
    const Case cases[] = {
        {"step 0.25 fills exactly", 0.25f, 1, 20, 100},
        {"step 0.375 overflows on frame 14", 0.375f, 1, 13, 97.5f},
        {"time scale 2 doubles the amount", 0.125f, 2, 20, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        step = c.step;
        world.time().timeScale = c.timeScale;
        fullEvents = 0;
        load();
        glass->StartPouring(0);
        frames(c.framesBelowFull);
        EXPECT_FLOAT_EQ(glass->volume(), c.volumeThen);
        EXPECT_FLOAT_EQ(float(poured("Drink.Vodka")), c.volumeThen);
        EXPECT_FLOAT_EQ(fill(), c.volumeThen / 100);
        EXPECT_TRUE(stream()->isPlaying());
        // Reaching 100 exactly does not fire OnFull in the same frame; the glass reports it from
        // the next frame on.
        EXPECT_EQ(fullEvents, 0);
        if (c.volumeThen < 100) {
            frames(1);  // would overflow: the glass is full, nothing else changes
            // The volume jumps to 100, but the 2.5 that would still fit is not poured: the
            // variable stays at 97.5 and the level at 0.975.
            EXPECT_EQ(glass->volume(), 100);
            EXPECT_FLOAT_EQ(float(poured("Drink.Vodka")), c.volumeThen);
            EXPECT_FLOAT_EQ(fill(), c.volumeThen / 100);
            EXPECT_EQ(fullEvents, 0);
        } else {
            EXPECT_EQ(glass->volume(), 100) << "exactly full";
        }
        // Once full, a frame stops the stream, clears the chosen drink and fires OnFull again, so
        // a listener must expect repeated calls.
        for (int i = 1; i <= 3; ++i) {
            frames(1);
            EXPECT_EQ(fullEvents, i) << "OnFull on every full frame";
            EXPECT_FALSE(stream()->isPlaying());
            EXPECT_EQ(glass->active(), nullptr);
        }
        world.engine.unloadScene();
        world.time().timeScale = 1;
    }
}

TEST_F(CocktailTest, TheColourMixesByVolume) {
    load();
    glass->StartPouring(0);
    frames(1);
    // The empty glass holds transparent black, which must not be mixed in: the first pour takes
    // over the drink's colour unchanged.
    EXPECT_EQ(glass->liquidColor(), Color(1, 0, 0, 0.5f)) << "the first drink sets the colour";
    EXPECT_EQ(liquid()->color, Color(1, 0, 0, 0.5f));
    EXPECT_EQ(stream()->startColor, Color(1, 0, 0, 0.5f));
    // Ten frames of 5 in all, so 50 of the first drink are in the glass when the second one
    // starts.
    frames(9);
    glass->StopPouring();
    glass->StartPouring(1);
    frames(1);
    const Color mix = glass->liquidColor();
    // 5 of the second drink join 50 of the first: red is 50/55 = 10/11 and blue 5/55 = 1/11. Both
    // alphas are 0.5, so the mix keeps 0.5.
    EXPECT_NEAR(mix.r, 10.0f / 11, 1e-6f);
    EXPECT_EQ(mix.g, 0);
    EXPECT_NEAR(mix.b, 1.0f / 11, 1e-6f);
    EXPECT_FLOAT_EQ(mix.a, 0.5f);
    EXPECT_EQ(liquid()->color, mix);
    // The stream shows the drink being poured, not the mixture in the glass.
    EXPECT_EQ(stream()->startColor, Color(0, 0, 1, 0.5f));
    EXPECT_TRUE(stream()->isPlaying());
    EXPECT_FLOAT_EQ(float(poured("Drink.Vodka")), 50);
    EXPECT_FLOAT_EQ(float(poured("Drink.Cola")), 5);
}

TEST_F(CocktailTest, AnOpaqueDrinkRaisesTheAlphaPastOne) {
    load();
    glass->StartPouring(2);
    frames(1);
    EXPECT_FLOAT_EQ(glass->liquidColor().a, 1.001f);
    frames(1);
    // The second pour weighs 5 out of 10, so the alpha goes halfway from 1.001 to 1 and then gains
    // another 0.001, giving 1.0015.
    EXPECT_FLOAT_EQ(glass->liquidColor().a, 1.001f + (1 - 1.001f) * 0.5f + 0.001f)
        << "unclamped, kept in the mix";
}

TEST_F(CocktailTest, TheControls) {
    load();
    // The scene lists three drinks, so the valid indices are 0 to 2 and both calls are just out of
    // range.
    glass->StartPouring(-1);
    glass->StartPouring(3);
    frames(1);
    EXPECT_EQ(glass->active(), nullptr) << "-1 and the list's length do nothing";
    EXPECT_EQ(glass->volume(), 0);

    glass->StartPouring(0);
    EXPECT_EQ(glass->volume(), 0) << "nothing until the next frame";
    frames(2);
    // By now 10 have been poured. The reset empties the glass, sets the variable back to 0 and
    // drops the chosen drink; the frame after it shows that nothing pours on.
    glass->ResetGame();
    EXPECT_EQ(glass->active(), nullptr);
    EXPECT_TRUE(stream()->isPlaying()) << "the stream is left as it was";
    frames(1);
    EXPECT_EQ(glass->volume(), 0) << "pouring stopped";
    EXPECT_EQ(poured("Drink.Vodka"), 0);

    glass->StartPouring(1);
    frames(20);
    ASSERT_EQ(glass->volume(), 100);
    // Twenty frames filled the glass without an event so far, so this call alone accounts for the
    // first one.
    glass->StopPouring();
    EXPECT_EQ(fullEvents, 1) << "a release while full fires OnFull";
    // The press is accepted although the glass is full. The next frame's full check comes before
    // any pouring, so the drink is cleared and its variable stays at 0.
    glass->StartPouring(2);
    EXPECT_NE(glass->active(), nullptr);
    frames(1);
    EXPECT_EQ(glass->active(), nullptr) << "a press while full clears the next frame";
    EXPECT_EQ(fullEvents, 2);
    EXPECT_FLOAT_EQ(float(poured("Drink.Rum")), 0);
}

TEST_F(CocktailTest, WithoutLiquidOrStreamTheGlassStillFills) {
    struct Case {
        const char* name;
        const char* cut;
        const char* warning;
    };
    const Case cases[] = {
        {"no liquid", R"("liquid": 2, )", "no liquid image set"},
        {"no stream", R"("Particle": 3,)", "no Particle set"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string sceneText = kScene;
        // Cuts only the reference out of the component; the object itself stays in the scene. If
        // the text were not found, erase would throw, so a case cannot silently test the unchanged
        // scene.
        sceneText.erase(sceneText.find(c.cut), std::string(c.cut).size());
        fullEvents = 0;
        // Cleared before the load, because the warning may come as early as the first frame.
        log.clear();
        load(sceneText);
        glass->StartPouring(0);
        // Twenty frames fill the glass and two more find it full, hence two events.
        frames(22);
        EXPECT_EQ(glass->volume(), 100);
        EXPECT_FLOAT_EQ(float(poured("Drink.Vodka")), 100);
        EXPECT_EQ(fullEvents, 2);
        EXPECT_EQ(glass->liquidColor(), Color(1, 0, 0, 0.5f));
        EXPECT_EQ(log.count(LogLevel::Warning, c.warning), 1);
        EXPECT_EQ(log.count(LogLevel::Warning), 1);
        world.engine.unloadScene();
    }
}

TEST_F(CocktailTest, NoDrinkListReadsAsEmpty) {
    load(R"({"objects": [{"id": 1, "name": "Bar", "components": [{"type": "Cocktail"}]}]})");
    // With no list, index 0 already equals its length and is ignored like any other index out of
    // range.
    glass->StartPouring(0);
    frames(1);
    EXPECT_EQ(glass->active(), nullptr);
    EXPECT_EQ(glass->volume(), 0);
}

// A bottle control on the canvas: its press starts its drink (a fixed argument), its release
// stops it, wherever the pointer is let go.
TEST_F(CocktailTest, ABottleControlPoursWhileHeld) {
    // Puts the pointer position (400, 300) at the middle of the screen, where the bottle is hit.
    // The size is static and outlives the test, so it is set back at the end.
    engine::Screen::setSize({800, 600});
    engine::UiSystem ui;
    world.engine.addSystem(&ui);
    std::string sceneText = kScene;
    const std::string last = "]}]}\n]}";
    // Replaces the closing brackets of the scene text to append one more object. The search runs
    // from the end, so the brackets found are those of the last object.
    sceneText.replace(sceneText.rfind(last), last.size(), R"(]}]},
  {"id": 5, "name": "ColaBottle", "parent": 1, "components": [
    {"type": "RectBox", "sizeDelta": [100, 100]}, {"type": "Image"},
    {"type": "PointerEventForwarder",
     "onDown": [{"target": 4, "component": "Cocktail", "method": "StartPouring", "args": [1]}],
     "onUp": [{"target": 4, "component": "Cocktail", "method": "StopPouring"}]}]}
]})");
    load(sceneText);
    ui.pointer({-1, {400, 300}, true});
    frames(3);  // the press reaches the input step before the glass pours
    // Still pressed but off the bottle: the drink goes on pouring, since only the release stops
    // it.
    ui.pointer({-1, {10, 10}, true});
    frames(1);
    ui.pointer({-1, {10, 10}, false});
    frames(2);
    // Three frames on the bottle and one beside it pour 4 · 5 = 20; the two frames after the
    // release add nothing.
    EXPECT_FLOAT_EQ(float(poured("Drink.Cola")), 20);
    EXPECT_EQ(glass->active(), nullptr);
    EXPECT_FALSE(stream()->isPlaying());
    // The UI system is a local, so the scene is unloaded and the system removed from the engine
    // before it goes out of scope.
    world.engine.unloadScene();
    world.engine.removeSystem(&ui);
    engine::Screen::setSize({1280, 720});
}

TEST_F(CocktailTest, LuaConditionsReadWhatWasPoured) {
    load();
    glass->StartPouring(0);
    frames(3);
    // Three frames of 5 make exactly 15, so Lua can compare with ==. A failed evaluation shows in
    // ok, apart from a condition that is merely false.
    dialogue::LuaResult lua = runtime.lua().evaluateCondition(
        R"(Variable["Drink.Vodka"] == 15 and Variable["Drink.Cola"] == 0)");
    EXPECT_TRUE(lua.ok) << lua.error;
    EXPECT_TRUE(lua.value);
}

}  // namespace
