// Animation assets of content/ loaded through the asset cache and scene data, with real
// sprite sheets.
#include <gtest/gtest.h>

#include "engine/animation/animation_controller.h"
#include "engine/animation/animation_system.h"
#include "engine/animation/animation_types.h"
#include "engine/animation/controller_loader.h"
#include "engine/core/log.h"
#include "engine/render/render_registration.h"
#include "engine/render/sprite_renderer.h"
#include "tests/support/test_world.h"

namespace engine::test {
namespace {

// Sets up a world whose asset cache and scene loader know the render and animation types, then
// checks demo content from the JSON through to the renderer. The constructor registers component
// types and asset loaders, which has to happen before a scene or asset that names them is loaded.
// One test plays a loaded controller through a trigger and back; the other checks the messages for
// a file or sprite that is not there.
struct AnimatedWorld : testing_support::TestWorld {
    AnimationSystem system{engine};
    AnimatedWorld() {
        registerRenderTypes(registry());
        registerAnimationTypes(registry());
        registerRenderAssetLoaders(assets);
        registerAnimationAssetLoaders(assets, system);
    }
};

TEST(AnimationContentTest, TheDemoStarLoadsFromSceneDataAndAnimatesItsRenderer) {
    AnimatedWorld world;
    world.loadJson(R"({"objects": [{"id": 1, "name": "Star", "components": [
        {"type": "SpriteRenderer"},
        {"type": "AnimationController", "controller": "animations/demo_star.json", "updateMode": "UnscaledTime"}]}]})");
    SceneObject* star = world.scene().find("Star");
    // Ends the test here if the object was not made, because the lines below go through the
    // pointer.
    ASSERT_NE(star, nullptr);
    auto* c = star->getComponent<AnimationController>();
    auto* renderer = star->getComponent<SpriteRenderer>();
    ASSERT_NE(c->asset(), nullptr);
    EXPECT_EQ(c->asset()->assetPath(), "animations/demo_star.json");
    EXPECT_EQ(c->updateMode(), AnimationUpdateMode::UnscaledTime);
    // Stays at 0 for the rest of the test, so all the movement checked below comes from unscaled
    // time.
    world.time().timeScale = 0;  // unscaled: it twinkles on
    world.runFor(0.5f, 0.05f);
    ASSERT_NE(renderer->sprite, nullptr);
    EXPECT_EQ(renderer->sprite->name(), "star");
    EXPECT_NEAR(renderer->color.a, 0.675f, 1e-4f);
    EXPECT_NEAR(star->transform().localScale().x, 0.9f, 1e-4f);
    c->setTrigger("Flash");
    // Five frames of 0.05 s: the first enters Flash at time 0 and the other four add up to 0.2 s.
    world.runFor(0.25f, 0.05f);  // Flash from the first of these frames: 0.2 s in, its second frame
    EXPECT_EQ(c->currentStateName(), "Flash");
    EXPECT_EQ(renderer->sprite->name(), "moon");
    // No parameter is touched in between, so the way back to Twinkle comes from the asset's own
    // transition.
    world.runFor(0.4f, 0.05f);
    EXPECT_EQ(c->currentStateName(), "Twinkle");
}

TEST(AnimationContentTest, AControllerNamingAMissingSpriteFailsToLoadAndSaysWhy) {
    AnimatedWorld world;
    std::string error;
    auto asset = world.assets.load<ControllerAsset>("animations/no_such_file.json", &error);
    EXPECT_EQ(asset, nullptr);
    // Searches within the message and does not compare it whole, so text before the file name is
    // allowed.
    EXPECT_NE(error.find("no_such_file.json: cannot read the file"), std::string::npos) << error;

    // Looks sprites up in real sheets, so a frame name that the sheet lacks is refused.
    AssetSpriteCatalog catalog(world.assets);
    // The JSON is passed as text and the path serves as the asset's name in messages; no file has
    // to exist there.
    auto r = parseControllerAsset(
        R"({"clips": [{"name": "c", "sheet": "sprites/demo_shapes.png", "frames": ["comet"]}],
        "states": [{"name": "A", "clip": "c"}]})",
        "animations/comet.json", {&world.system.bindings(), &catalog});
    EXPECT_EQ(r.error,
              "animations/comet.json: clip 'c': frame 0: sprite 'comet' of sheet "
              "'sprites/demo_shapes.png' "
              "does not exist");
    r = parseControllerAsset(
        R"({"clips": [{"name": "c", "sheet": "sprites/nowhere.png", "frames": ["star"]}],
        "states": [{"name": "A", "clip": "c"}]})",
        "animations/nowhere.json", {&world.system.bindings(), &catalog});
    EXPECT_FALSE(
        r);  // a missing sheet has no sprites, though the renderer would draw a placeholder
}

}  // namespace
}  // namespace engine::test
