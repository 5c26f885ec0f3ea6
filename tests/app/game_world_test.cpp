// The one-call world: every part the game plays with is there after one call, and it goes in
// the right order.
#include "app/world/game_world.h"

#include <gtest/gtest.h>

#include "dialogue/runtime.h"
#include "engine/animation/controller_asset.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/core/pointer_source.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/pointer_world.h"
#include "engine/render/material.h"
#include "engine/render/render_device.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/platform.h"
#include "engine/scene/scene_manager.h"
#include "engine/settings/data_folder.h"
#include "engine/settings/settings_store.h"
#include "engine/ui/ui_system.h"
#include "game/shared/engine_scene_bridge.h"
#include "game/shared/vector_value.h"
#include "tests/support/test_world.h"

namespace {

// Builds the whole game world with one call and checks what it offers, which devices its options
// pick and in what order it shuts down. Services are looked up by type in the engine's or the
// scene's collection, and types and assets by name, as scenes would. For the shutdown, a probe
// component and a listener on the settings note what still exists at their moment, and the test
// reads the notes afterwards.
TEST(GameWorldTest, OneCallGivesEveryServiceTypeAndAssetLoader) {
    testing_support::TestWorld world{testing_support::gameWorldOptions()};
    engine::Services& s = world.engine.services();
    EXPECT_NE(s.get<dialogue::Runtime>(), nullptr);
    EXPECT_NE(s.get<engine::InputSystem>(), nullptr);
    EXPECT_NE(s.get<engine::UiSystem>(), nullptr);
    EXPECT_NE(s.get<engine::PointerSource>(), nullptr);
    EXPECT_NE(s.get<game::EngineSceneBridge>(), nullptr);
    EXPECT_NE(s.get<engine::SceneRenderer>(), nullptr);
    EXPECT_NE(s.get<engine::RenderDevice>(), nullptr);
    EXPECT_NE(s.get<engine::AudioSystem>(), nullptr);
    EXPECT_NE(s.get<engine::SettingsStore>(), nullptr);
    EXPECT_NE(s.get<engine::DataFolder>(), nullptr);
    // Comparing addresses proves that the services are the world's own objects and not second
    // instances.
    EXPECT_EQ(s.get<engine::SceneManager>(), &world.scenes);
    EXPECT_EQ(s.get<engine::AssetCache>(), &world.assets);
    EXPECT_EQ(s.get<engine::Platform>(), &world.platform);
    // The dialogue must talk to scenes through the same bridge that the world owns.
    EXPECT_EQ(world.game().dialogue().sceneBridge(), &world.game().bridge());
    EXPECT_EQ(world.game().dataFolder().path(), world.dataFolder());

    // Types of every layer, and an asset of every module that registers loaders.
    for (const char* type : {"SpriteRenderer", "Body2D", "Canvas", "SoundSource",
                             "AnimationController", "SubtitlePanel", "Move2",
                             "GlobalVariablesManager", "Door", "OsuNote"})
        EXPECT_NE(world.registry().find(type), nullptr) << type;
    EXPECT_NE(world.assets.load<engine::Texture>("sprites/props.png"), nullptr);
    EXPECT_NE(world.assets.load<engine::Material>("materials/teleport_overlay.material.json"),
              nullptr);
    EXPECT_NE(world.assets.load<engine::AudioClip>("sounds/door_open.wav"), nullptr);
    EXPECT_NE(world.assets.load<engine::ControllerAsset>("animations/hero.json"), nullptr);
    EXPECT_NE(world.assets.load<game::VectorValue>("records/start_position.json"), nullptr);

    // Each new scene gets a physics world and the main camera's pointer conversion.
    engine::Scene& scene = world.scene();
    // These two are looked up in the scene's own services, not the engine's.
    EXPECT_NE(scene.services().get<engine::PhysicsWorld>(), nullptr);
    EXPECT_NE(scene.services().get<engine::PointerToWorld>(), nullptr);
}

TEST(GameWorldTest, OptionsChooseTheDevicesAndNothingReachesTheDesktop) {
    app::WorldOptions options = testing_support::gameWorldOptions();
    // A rate set by hand shows that the option gets through to the mixer.
    options.audioSampleRate = 8000;
    testing_support::TestWorld world{options};
    EXPECT_TRUE(world.game().renderDevice().headless());
    EXPECT_EQ(world.game().audio().mixer().sampleRate(), 8000);
    // The cast gives null for any other kind of platform, so this proves the headless one was
    // chosen.
    EXPECT_NE(dynamic_cast<engine::HeadlessPlatform*>(&world.game().platform()), nullptr);
}

/// Notes, as its scene goes, which parts of the world it can still reach.
class TeardownProbe : public engine::Component {
public:
    // Static, because the probe itself is gone by the time the test looks at the results.
    static inline bool sawPhysicsWorld = false;
    static inline bool sawRuntime = false;
    void onDestroy() override {
        sawPhysicsWorld = scene().services().get<engine::PhysicsWorld>() != nullptr;
        sawRuntime = services().get<dialogue::Runtime>() != nullptr;
    }
};

TEST(GameWorldTest, ShutdownTakesTheSceneFirstAndSavesTheSettingsLast) {
    // Statics outlive a test, so a repeated run in one process would otherwise start with the old
    // answers.
    TeardownProbe::sawPhysicsWorld = TeardownProbe::sawRuntime = false;
    testing_support::TestWorld world{testing_support::gameWorldOptions()};
    world.scene().createObject("Probe").addComponent<TeardownProbe>();
    // A frame passes first, so the probe is part of a running scene when the shutdown comes.
    world.frames(1);
    engine::SettingsStore& settings = world.game().settings();
    settings.setInt("Volume", 3);
    std::vector<std::string> seen;
    settings.flushed.addListener([&] {
        // The text records whether the scene was still there, so one comparison checks both the
        // order and that the flush came once.
        seen.push_back(world.engine.scene() ? "flushed with a scene" : "flushed");
    });

    world.game().shutdown();
    EXPECT_TRUE(TeardownProbe::sawPhysicsWorld);
    EXPECT_TRUE(TeardownProbe::sawRuntime);
    EXPECT_EQ(seen, std::vector<std::string>{"flushed"});
    // A second store reads the file afresh. The test never saves by itself, so the 3 can only have
    // got there through the shutdown.
    EXPECT_EQ(engine::SettingsStore(world.dataFolder() / engine::SettingsStore::kFileName)
                  .getInt("Volume"),
              3);
    world.game().shutdown();  // a second time changes nothing
    EXPECT_EQ(seen.size(), 1u);
}

}  // namespace
