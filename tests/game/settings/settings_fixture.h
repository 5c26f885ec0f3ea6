// Shared set-up of the skip-mode and settings suites: a test world with input (the keyboard fed
// by the test), UI, a headless render device and scene renderer drawing with a pipeline asset,
// a headless audio system with a mixer layout exposing "SexScene", the dialogue runtime with one
// conversation that lasts until stopped (for the conversation-active flag) and a settings store in
// a temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "dialogue/engine_link.h"
#include "dialogue/runtime.h"
#include "engine/audio/audio_registration.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/mixer.h"
#include "engine/audio/mixer_asset.h"
#include "engine/audio/sound_source.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/input/input_frame_system.h"
#include "engine/input/input_system.h"
#include "engine/input/input_test_feed.h"
#include "engine/render/render_device.h"
#include "engine/render/render_pipeline_asset.h"
#include "engine/render/render_registration.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/settings/settings_store.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_types.h"
#include "game/audio/register_audio_types.h"
#include "game/audio/sound_switcher.h"
#include "game/ui/audio_and_alpha_controller.h"
#include "game/ui/graphics_settings_manager.h"
#include "game/ui/register_settings_types.h"
#include "game/ui/time_controller.h"
#include "tests/support/temp_data_folder.h"
#include "tests/support/test_world.h"

namespace settings_test {

using nlohmann::json;

class SettingsTest : public ::testing::Test {
public:
    static constexpr const char* kMixer = "audio/settings_mixer.json";
    static constexpr const char* kPipeline = "render/test_pipeline.json";

    SettingsTest() {
        engine::Log::setStderrEnabled(false);
        world.engine.addSystem(&inputFrames);
        world.engine.addSystem(renderer.get());
        auto& services = world.engine.services();
        services.provide(&input);
        services.provide(device.get());
        services.provide(settings.get());
        auto& registry = world.registry();
        engine::registerRenderTypes(registry);
        engine::registerUiTypes(registry);
        engine::registerAudioTypes(registry);
        game::registerAudioTypes(registry);
        game::registerSettingsTypes(registry);
        std::string error;
        mixerAsset = engine::MixerAsset::fromJson(
            json::parse(R"({"groups": [{"name": "Scene", "volumeDb": -3}],
                            "parameters": [{"name": "SexScene", "group": "Scene"}]})"),
            kMixer, audio.mixer(), error);
        EXPECT_TRUE(mixerAsset) << error;
        world.assets.put(kMixer, mixerAsset);
        world.assets.put(kPipeline, pipeline);
        renderer->setPipeline(pipeline);
        // One line that waits for a message never sent: the conversation stays until stopped.
        EXPECT_TRUE(runtime.loadDatabaseText(
            R"db({"actors": [{"name": "Player", "player": true}, {"name": "Npc"}],
            "conversations": [{"title": "Chat", "actor": "Player", "conversant": "Npc",
              "entries": [{"id": 0, "links": [1]},
                          {"id": 1, "text": "Hi", "sequence": "WaitFor(never)"}]}]})db",
            "settings test db"));
        feed.keyboard();
    }
    ~SettingsTest() override {
        world.engine.unloadScene();
        world.engine.removeSystem(renderer.get());
        world.engine.removeSystem(&inputFrames);
        auto& services = world.engine.services();
        services.remove<engine::InputSystem>();
        services.remove<engine::RenderDevice>();
        services.remove<engine::SettingsStore>();
    }

    void load(const json& objects) {
        world.engine.unloadScene();
        world.loadJson(json{{"name", "Settings Test"}, {"objects", objects}}.dump());
        scene = &world.scene();
    }
    engine::SceneObject* find(const std::string& name) const { return scene->find(name, true); }
    template <typename T>
    T& get(const std::string& objectName) const {
        T* c = find(objectName)->getComponent<T>();
        EXPECT_NE(c, nullptr) << objectName;
        return *c;
    }

    /// A settings file on disk as it stands now ("" when there is none).
    std::string storedFile() const;
    /// A fresh store read from the file: what a restart would see.
    engine::SettingsStore reread() const { return engine::SettingsStore(settingsFile()); }
    std::filesystem::path settingsFile() const {
        return folder.path() / engine::SettingsStore::kFileName;
    }

    /// The mixer's exposed "SexScene" level in dB.
    float volumeDb() const { return *audio.mixer().getParameter("SexScene"); }

    void startConversation() { ASSERT_TRUE(runtime.startConversation("Chat")); }

    test::TempDataFolder folder;
    std::unique_ptr<engine::SettingsStore> settings =
        std::make_unique<engine::SettingsStore>(folder.path() / engine::SettingsStore::kFileName);
    engine::InputSystem input;
    dialogue::Runtime runtime;
    std::unique_ptr<engine::RenderDevice> device = engine::RenderDevice::openHeadless(64, 36);
    std::unique_ptr<engine::SceneRenderer> renderer =
        std::make_unique<engine::SceneRenderer>(*device);
    testing_support::TestWorld world;
    engine::InputFrameSystem inputFrames{world.engine, input, false};
    mutable engine::AudioSystem audio{world.engine, true, 8000};
    dialogue::EngineLink link{world.engine, runtime};
    engine::InputTestFeed feed{input};
    std::shared_ptr<engine::MixerAsset> mixerAsset;
    std::shared_ptr<engine::RenderPipelineAsset> pipeline =
        std::make_shared<engine::RenderPipelineAsset>();
    engine::LogCapture log;
    engine::Scene* scene = nullptr;
};

inline std::string SettingsTest::storedFile() const {
    std::ifstream in(settingsFile());
    return in ? std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>())
              : "";
}

}  // namespace settings_test
