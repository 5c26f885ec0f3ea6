// The types in scene data: fields as authored (and only the ones the scene sets), required
// sprite renderers, operations callable by name from scene events, the field headers, and the
// edit pass that sorts sprites while a scene is laid out.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/animation/animation_controller.h"
#include "engine/core/component_registry.h"
#include "engine/render/light_2d.h"
#include "engine/scene/authoring.h"
#include "engine/settings/data_folder.h"
#include "game/effects/glitch.h"
#include "game/effects/hide_show.h"
#include "game/effects/light_blink.h"
#include "game/effects/passive_glitch.h"
#include "game/effects/shift.h"
#include "game/effects/sorting_order_by_y.h"
#include "game/effects/sprite_to_another.h"
#include "tests/game/effects/glitch_fixture.h"
#include "tests/support/temp_data_folder.h"

namespace glitch_test {
namespace {

using engine::Value;

// Adds a clip to the game world under the path the scene text names, and a short way to reach a
// component by object name.
class GlitchSceneDataTest : public GlitchWorld {
public:
    GlitchSceneDataTest() {
        // Stands in the assets before any test loads kScene, so the "glitch" field finds a clip
        // without a sound file on disk.
        world.assets.put("sounds/glitch.wav", clip(1));
    }
    template <typename T>
    T* component(const char* object) {
        // The name must exist in the loaded scene, as the found object is used unchecked; a
        // component the object lacks comes back as null.
        return scene->find(object, true)->getComponent<T>();
    }
};

// The authored numbers differ from the defaults listed in the defaults test, so a field that was
// not read would show. Ghost and Runner have no SpriteRenderer written here, which lets the test
// see that one is added for them.
constexpr const char* kScene = R"({"objects": [
  {"id": 1, "name": "Ghost", "components": [
    {"type": "Glitch", "lifeTime": 0.5, "glitch": "sounds/glitch.wav", "isActive": true,
     "rgbColor": true, "interval": 2, "glitchFrequency": 0.5, "glitchMagnitude": 3,
     "minRange": 0.8, "maxRange": 1.2, "minTransparency": 0.4, "maxTransparency": 0.9,
     "copyPosTwitch": 0.1, "appearanceEffect": true, "outEffect": true, "speedBlink": 0.02},
    {"type": "PassiveGlitch", "lifeTime": 0.3, "rgbColor": false, "baseSprite": true,
     "minRange": 0.9, "maxRange": 1.1, "minTransparency": 0.5, "maxTransparency": 0.6,
     "copyPosTwitch": 0.2, "size": 2, "speedBlink": 0.05, "glitchChance": 100}]},
  {"id": 2, "name": "Runner", "components": [
    {"type": "Shift", "lifeTime": 0.4, "isActive": true, "interval": 3}]},
  {"id": 3, "name": "Lamp", "components": [
    {"type": "Light2D"}, {"type": "LightBlink", "maxIntensity": 10, "minIntensity": 2, "blinkingSpeed": 0.5}]},
  {"id": 4, "name": "Cover", "components": [{"type": "SpriteRenderer"}, {"type": "HideShow"}]},
  {"id": 5, "name": "Hero", "components": [{"type": "AnimationController"}]},
  {"id": 6, "name": "Double", "components": [{"type": "AnimationController"},
    {"type": "SpriteToAnother", "sourceAnimator": {"object": 5, "type": "AnimationController"},
     "targetAnimator": {"object": 6, "type": "AnimationController"}}]},
  {"id": 7, "name": "Sorted", "position": [0, 1.25, 0], "components": [
    {"type": "SpriteRenderer"}, {"type": "SortingOrderByY"}]},
  {"id": 8, "name": "Switch", "components": [{"type": "SpriteRenderer"}]}
]})";

// All fields are compared before the first step. Once frames run, an active Glitch changes some of
// them itself, such as copyPosTwitch and the transparency bounds.
TEST_F(GlitchSceneDataTest, FieldsReadAsAuthored) {
    world.loadJson(kScene);
    auto* g = component<game::Glitch>("Ghost");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->lifeTime, 0.5f);
    EXPECT_NE(g->glitch, nullptr);
    EXPECT_TRUE(g->isActive && g->rgbColor && g->appearanceEffect && g->outEffect);
    EXPECT_EQ(g->interval, 2);
    EXPECT_EQ(g->glitchFrequency, 0.5f);
    EXPECT_EQ(g->glitchMagnitude, 3);
    EXPECT_EQ(g->minRange, 0.8f);
    EXPECT_EQ(g->maxRange, 1.2f);
    EXPECT_EQ(g->minTransparency, 0.4f);
    EXPECT_EQ(g->maxTransparency, 0.9f);
    EXPECT_EQ(g->copyPosTwitch, 0.1f);
    EXPECT_EQ(g->speedBlink, 0.02f);
    EXPECT_NE(component<engine::SpriteRenderer>("Ghost"), nullptr) << "required, so added";

    auto* p = component<game::PassiveGlitch>("Ghost");
    EXPECT_EQ(p->lifeTime, 0.3f);
    EXPECT_FALSE(p->rgbColor);
    EXPECT_TRUE(p->baseSprite);
    EXPECT_EQ(p->minRange, 0.9f);
    EXPECT_EQ(p->maxRange, 1.1f);
    EXPECT_EQ(p->minTransparency, 0.5f);
    EXPECT_EQ(p->maxTransparency, 0.6f);
    EXPECT_EQ(p->copyPosTwitch, 0.2f);
    EXPECT_EQ(p->size, 2);
    EXPECT_EQ(p->speedBlink, 0.05f);
    EXPECT_EQ(p->glitchChance, 100);

    auto* s = component<game::Shift>("Runner");
    EXPECT_EQ(s->lifeTime, 0.4f);
    EXPECT_TRUE(s->isActive);
    EXPECT_EQ(s->interval, 3);
    EXPECT_NE(component<engine::SpriteRenderer>("Runner"), nullptr);

    auto* b = component<game::LightBlink>("Lamp");
    EXPECT_EQ(b->maxIntensity, 10);
    EXPECT_EQ(b->minIntensity, 2);
    EXPECT_EQ(b->blinkingSpeed, 0.5f);

    auto* copier = component<game::SpriteToAnother>("Double");
    // References written as object ids must end up at the live components: one on another object,
    // one on the copier's own object.
    EXPECT_EQ(copier->sourceAnimator.get(), component<engine::AnimationController>("Hero"));
    EXPECT_EQ(copier->targetAnimator.get(), component<engine::AnimationController>("Double"));

    // The order comes from the height once a step has run. 1.25 gives -12, and -0.35 gives 3 in
    // the edit pass test, which agrees with y times -10 cut toward zero.
    steps(1);
    EXPECT_EQ(component<engine::SpriteRenderer>("Sorted")->sortingOrder, -12);
}

// The parts are built directly, with no scene or world, so what is read here are the values a
// field keeps when scene data leaves it out.
TEST_F(GlitchSceneDataTest, DefaultsAreThePartsOwnAndFixedSettingsAreNotSceneData) {
    game::Glitch g;
    EXPECT_EQ(g.lifeTime, 0.2f);
    EXPECT_FALSE(g.rgbColor);
    EXPECT_EQ(g.interval, 1);
    EXPECT_EQ(g.glitchFrequency, 0.05f);
    EXPECT_EQ(g.glitchMagnitude, 5);
    EXPECT_EQ(g.minTransparency, 1);
    EXPECT_EQ(g.maxTransparency, 1);
    EXPECT_FALSE(g.appearanceEffect);
    // Several fields have the same names as in Glitch but other starting values, such as rgbColor
    // on and speedBlink at 0.03, so the defaults of one cannot be taken for the other's.
    game::PassiveGlitch p;
    EXPECT_TRUE(p.rgbColor);
    EXPECT_FALSE(p.baseSprite);
    EXPECT_EQ(p.interval, 0);
    EXPECT_EQ(p.glitchFrequency, 1);
    EXPECT_EQ(p.glitchMagnitude, 0.001f);
    EXPECT_EQ(p.minRange, 1);
    EXPECT_EQ(p.maxRange, 1);
    EXPECT_EQ(p.size, 1);
    EXPECT_TRUE(p.appearanceEffect);
    EXPECT_FALSE(p.outEffect);
    EXPECT_EQ(p.speedBlink, 0.03f);
    EXPECT_EQ(p.glitchChance, 228);
    game::LightBlink b;
    EXPECT_EQ(b.maxIntensity, 22);
    EXPECT_EQ(b.minIntensity, 1);
    EXPECT_EQ(b.blinkingSpeed, 1);

    // A setting that scene data may not change is simply not registered, so looking it up by name
    // gives null even though the C++ member exists.
    const engine::ComponentType* passive = world.registry().find("PassiveGlitch");
    for (const char* fixed : {"interval", "glitchFrequency", "glitchMagnitude", "appearanceEffect"})
        EXPECT_EQ(passive->field(fixed), nullptr) << fixed;
    // An unregistered field is not skipped quietly: naming one makes the whole load fail, so a
    // scene cannot appear to change a fixed setting.
    auto r = world.loadJson(R"({"objects": [{"id": 1, "name": "X", "components": [
        {"type": "PassiveGlitch", "interval": 5}]}]})",
                            false);
    EXPECT_FALSE(r.ok) << "a fixed setting is refused";
}

// Scene events reach an operation through the registry by its name and argument values, so a
// renamed or unregistered method would break scenes without breaking the build.
TEST_F(GlitchSceneDataTest, OperationsAreCallableByNameFromSceneEvents) {
    world.loadJson(kScene);
    auto& registry = world.registry();
    auto* g = component<game::Glitch>("Ghost");
    // Set to true first, so the false seen after the call can only come from Poyavlenie(false).
    g->outEffect = true;
    EXPECT_TRUE(registry.call(*g, "Poyavlenie", std::vector<Value>{Value(false)}));
    EXPECT_FALSE(g->outEffect);
    auto* s = component<game::Shift>("Runner");
    // Moved away from the origin first, so the position that Activate records can be told from a
    // previousPos nobody has written.
    s->transform().setPosition({4, 0, 0});
    EXPECT_TRUE(registry.call(*s, "Activate", std::vector<Value>{Value(true)}));
    EXPECT_EQ(s->previousPos, (engine::Vec3{4, 0, 0}));
    steps(1);
    auto* fades = component<game::HideShow>("Cover");
    // From alpha 0, Hide makes the sprite more visible, not less. The alpha is already above 0
    // when the call returns, with no frame in between, so the first step of the fade runs inside
    // the call itself.
    component<engine::SpriteRenderer>("Cover")->color.a = 0;
    EXPECT_TRUE(registry.call(*fades, "Hide", {}));
    EXPECT_GT(component<engine::SpriteRenderer>("Cover")->color.a, 0);
    EXPECT_TRUE(registry.call(*fades, "Show", {}));
    // The lookup takes the arguments as well as the name, and gives null for a method that is not
    // registered.
    EXPECT_EQ(registry.find("HideShow")->method("ShowHide", std::vector<Value>{Value(true)}), nullptr)
        << "the fade itself is internal";
}

// The headers are compared whole, so this file and the one that registers the fields must keep the
// same text and encoding.
TEST_F(GlitchSceneDataTest, TheCopiersFieldsCarryTheirHeaders) {
    const engine::ComponentType* t = world.registry().find("SpriteToAnother");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->field("sourceAnimator")->header, "Объект, с которого копируются параметры анимации");
    EXPECT_EQ(t->field("targetAnimator")->header, "Объект, который будет повторять анимацию");
    EXPECT_EQ(world.registry().find("Glitch")->field("lifeTime")->header, "") << "no header by default";
}

// The flag decides whether a type runs during the edit pass. That pass writes its results back to
// the scene file, so an effect running there would leave its passing state in the authored data.
TEST_F(GlitchSceneDataTest, OnlySortingOrderByYRunsInEditMode) {
    for (const char* type : {"Glitch", "PassiveGlitch", "Shift", "LightBlink", "HideShow", "SpriteToAnother"})
        EXPECT_FALSE(world.registry().find(type)->runsInEditMode) << type;
    EXPECT_TRUE(world.registry().find("SortingOrderByY")->runsInEditMode);
}

TEST_F(GlitchSceneDataTest, TheEditPassSortsSpritesInTheSceneFile) {
    test::TempDataFolder dir;
    const auto file = dir.path() / "room.json";
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the pass opens it.
    std::ofstream(file) << R"({"name": "Room", "objects": [
        {"id": 1, "name": "High", "position": [0, 1.25, 0], "components": [
          {"type": "SpriteRenderer", "flipX": true}, {"type": "SortingOrderByY"}]},
        {"id": 2, "name": "Low", "position": [0, -0.35, 0], "components": [
          {"type": "SpriteRenderer"}, {"type": "SortingOrderByY"}]},
        {"id": 3, "name": "Lamp", "components": [{"type": "Light2D", "intensity": 3}, {"type": "LightBlink"}]}
    ]})";
    // The pass rewrites the file in place, so the checks below read the same path again.
    ASSERT_TRUE(engine::runEditPass(world.engine, world.assets, file));
    auto doc = nlohmann::json::parse(*engine::readFile(file));
    auto& high = doc["objects"][0]["components"];
    // The order was not authored; the pass adds the key to the renderer and, two lines below, to
    // the sorting component itself. What was authored, like flipX, must come through unchanged.
    EXPECT_EQ(high[0]["sortingOrder"], -12);
    EXPECT_EQ(high[0]["flipX"], true);
    EXPECT_EQ(high[1]["sortingOrder"], -12);
    EXPECT_EQ(doc["objects"][1]["components"][0]["sortingOrder"], 3);
    EXPECT_EQ(doc["objects"][2]["components"][0]["intensity"], 3) << "a play-only light is not blinked";
    // A value that was neither authored nor changed is not written out, so the pass does not fill
    // the file with defaults.
    EXPECT_FALSE(doc["objects"][2]["components"][0].contains("color"));
}

}  // namespace
}  // namespace glitch_test
