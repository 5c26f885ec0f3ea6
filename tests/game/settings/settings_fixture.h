// Shared set-up of the skip-mode and settings suites: the game world (its keyboard fed by the
// test; its renderer draws with content/render/pipeline.json), a mixer layout exposing
// "SexScene", and a dialogue database of one conversation that lasts until stopped (for the
// conversation-active flag).
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "dialogue/runtime.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/mixer.h"
#include "engine/audio/mixer_asset.h"
#include "engine/audio/sound_source.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/input/input_system.h"
#include "engine/input/input_test_feed.h"
#include "engine/render/render_device.h"
#include "engine/render/render_pipeline_asset.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/settings/settings_store.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/audio/sound_switcher.h"
#include "game/ui/audio_and_alpha_controller.h"
#include "game/ui/graphics_settings_manager.h"
#include "game/ui/time_controller.h"
#include "tests/support/test_world.h"

namespace settings_test {

using nlohmann::json;

class SettingsTest : public ::testing::Test {
public:
    static constexpr const char* kMixer = "audio/settings_mixer.json";
    /// The project's pipeline settings, the file the game world's renderer draws with.
    static constexpr const char* kPipeline = "render/pipeline.json";

    SettingsTest() {
        engine::Log::setStderrEnabled(false);
        std::string error;
        mixerAsset = engine::MixerAsset::fromJson(
            json::parse(R"({"groups": [{"name": "Scene", "volumeDb": -3}],
                            "parameters": [{"name": "SexScene", "group": "Scene"}]})"),
            kMixer, audio.mixer(), error);
        EXPECT_TRUE(mixerAsset) << error;
        world.assets.put(kMixer, mixerAsset);
        EXPECT_NE(pipeline, nullptr);
        // One line that waits for a message never sent: the conversation stays until stopped.
        EXPECT_TRUE(runtime.loadDatabaseText(
            R"db({"actors": [{"name": "Player", "player": true}, {"name": "Npc"}],
            "conversations": [{"title": "Chat", "actor": "Player", "conversant": "Npc",
              "entries": [{"id": 0, "links": [1]},
                          {"id": 1, "text": "Hi", "sequence": "WaitFor(never)"}]}]})db",
            "settings test db"));
        feed.keyboard();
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
        return world.dataFolder() / engine::SettingsStore::kFileName;
    }

    /// The mixer's exposed "SexScene" level in dB.
    float volumeDb() const { return *audio.mixer().getParameter("SexScene"); }

    void startConversation() { ASSERT_TRUE(runtime.startConversation("Chat")); }

    testing_support::TestWorld world{testing_support::gameWorldOptions()};
    engine::SettingsStore& settings = world.game().settings();
    engine::InputSystem& input = world.game().input();
    dialogue::Runtime& runtime = world.game().dialogue();
    engine::RenderDevice& device = world.game().renderDevice();
    engine::AudioSystem& audio = world.game().audio();
    std::shared_ptr<engine::RenderPipelineAsset> pipeline = world.game().renderer().pipeline();
    engine::InputTestFeed feed{input};
    std::shared_ptr<engine::MixerAsset> mixerAsset;
    engine::LogCapture log;
    engine::Scene* scene = nullptr;
};

inline std::string SettingsTest::storedFile() const {
    std::ifstream in(settingsFile());
    return in ? std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>())
              : "";
}

}  // namespace settings_test
