// The generated test model in one scene, headless: it looks at its target, claps when the
// pointer moves fast, and shows a swapped texture in the captured frame.
#include <gtest/gtest.h>

#include "engine/animation/animation_controller.h"
#include "engine/layered/layered_model.h"
#include "engine/layered/look_at_controller.h"
#include "game/effects/clap_script.h"
#include "game/effects/model_texture_replacer.h"
#include "game/effects/parametr_change.h"
#include "tests/game/effects/layered_effects_fixture.h"

namespace layered_test {
namespace {

const char* kScene = R"({"objects": [
  {"id": 1, "name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [
    {"type": "Camera", "orthographicSize": 1, "backgroundColor": [0, 0, 0, 1]}]},
  {"id": 2, "name": "Girl", "components": [
    {"type": "LayeredModel", "model": "models/test_model.model.json"},
    {"type": "AnimationController", "controller": "animations/test_model.json"},
    {"type": "SoundSource", "clip": "sounds/door_open.wav", "playOnCreate": false},
    {"type": "LookAtController", "target": 3, "damping": 0},
    {"type": "LookParameter", "parameterId": "AngleX", "axis": "x", "factor": 1.5},
    {"type": "LookParameter", "parameterId": "AngleY", "axis": "y", "factor": 1.5},
    {"type": "TimedEvent", "enabled": false, "onTimeReached": [
      {"target": 2, "component": "TimedEvent", "method": "setEnabled", "args": [false]},
      {"target": 2, "component": "LookAtController", "method": "setEnabled", "args": [true]}]},
    {"type": "ClapScript", "NameTrigger": "Clap"},
    {"type": "ParametrChange", "target": 3},
    {"type": "ModelTextureReplacer", "model": {"object": 2, "type": "LayeredModel"},
     "newTextures": ["sprites/demo_shapes.png"]}]},
  {"id": 3, "name": "Cursor", "position": [0.2, 0, 0]}]})";

TEST(TestModelRoadTest, TheModelLooksClapsAndSwapsHeadless) {
    EffectsWorld world;
    world.load(kScene);
    engine::SceneObject& girl = world.object("Girl");
    auto* model = girl.getComponent<engine::LayeredModel>();
    ASSERT_EQ(model->drawableCount(), 4u);
    world.frameWithPointer({100, 100});

    // Looks: the cursor 0.2 to the right, close enough that the factor rises.
    world.w.world.frames(10);
    EXPECT_GT(model->parameter("AngleX"), 0.2f * 1.5f);
    EXPECT_EQ(model->parameter("AngleY"), 0);

    // Claps: a fast pointer, the arms go up within the clip's first quarter second.
    world.frameWithPointer({140, 130});
    girl.getComponent<game::ClapScript>()->Clapsy();
    world.w.world.runFor(0.2f);
    EXPECT_TRUE(girl.getComponent<engine::AnimationController>()->isInState("Clapping"));
    EXPECT_GT(model->parameter("ArmRaise"), 0.5f);
    EXPECT_EQ(model->parameter("AngleX"), 0) << "the look is off while clapping";

    // Swaps: the body's shirt colour gives way to the replacement texture's.
    const engine::Vec2 chest{0.15f, -0.45f};
    engine::Color32 before = world.w.colourAt(chest);
    EXPECT_NE(before, (engine::Color32{0, 0, 0, 255})) << "the body is drawn";
    girl.getComponent<game::ModelTextureReplacer>()->Reload();
    EXPECT_TRUE(world.log.contains(engine::LogLevel::Info,
                                   "Replaced textures for model \"Girl\" (3/4 drawables)."));
    world.w.world.frames(1);
    EXPECT_NE(world.w.colourAt(chest), before);

    // The clap ends when the timer runs out; the model looks again.
    world.w.world.runFor(1);
    EXPECT_TRUE(girl.getComponent<engine::LookAtController>()->enabled());
    EXPECT_GT(model->parameter("AngleX"), 0);
}

}  // namespace
}  // namespace layered_test
