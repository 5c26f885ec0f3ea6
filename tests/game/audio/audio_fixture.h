// Shared set-up of the music and clip-player suites: the game world (mixing at a low rate), tone
// clips under "music/", and scenes written as scene data — a music manager,
// box-shaped music zones along x and a kinematic hero tagged "Player" carrying a solid box
// (half width 0.2) and a sensor circle (radius 0.3).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/sound_source.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "game/audio/music_manager.h"
#include "game/audio/music_zone.h"
#include "tests/support/test_world.h"

namespace audio_test {

using nlohmann::json;

/// A music zone: a static trigger box centred at (x, 0), 4 high.
struct ZoneDef {
    std::string name;
    float x = 0;
    float halfWidth = 2;
    /// A clip under "music/" ("a", "b", ...), or "" for none.
    std::string clip;
    float volume = 0.9f;
    int priority = 0;
};

class AudioTest : public ::testing::Test {
public:
    static constexpr int kRate = 8000;
    /// Where the hero stands when it is in no zone.
    static constexpr float kNowhere = 50;

    AudioTest() {
        engine::Log::setStderrEnabled(false);
        // 30 s sines of 250 Hz: whole cycles in every 32 samples, so no DC in a spectrum.
        for (const char* name : {"a", "b", "c", "d"}) {
            clips.push_back(engine::AudioClip::tone(name, engine::Waveform::Sine, 250, 30, kRate));
            world.assets.put(clipPath(name), clips.back());
        }
    }

    static std::string clipPath(const std::string& name) { return "music/" + name + ".wav"; }
    /// The clip loaded for "music/<name>.wav".
    std::shared_ptr<engine::AudioClip> clip(const std::string& name) const {
        for (const auto& c : clips)
            if (c->name() == name) return c;
        return nullptr;
    }
    /// The name of a source's clip, "" for none.
    static std::string clipName(const engine::SoundSource& s) {
        return s.clip() ? s.clip()->name() : "";
    }

    /// The manager object "Music" with `fields`, the zones, and the hero standing at x.
    static json sceneData(const json& managerFields, const std::vector<ZoneDef>& zones,
                          float heroX = kNowhere) {
        json manager = {{"type", "MusicManager"}};
        if (managerFields.is_object()) manager.update(managerFields);
        json objects = json::array();
        objects.push_back({{"id", 1}, {"name", "Music"}, {"components", {manager}}});
        objects.push_back({{"id", 2},
                           {"name", "Hero"},
                           {"tag", "Player"},
                           {"position", {heroX, 0, 0}},
                           {"components",
                            {{{"type", "Body2D"}, {"bodyType", "Kinematic"}, {"gravityScale", 0}},
                             {{"type", "BoxCollider"}, {"size", {0.4, 0.4}}},
                             {{"type", "CircleCollider"}, {"radius", 0.3}, {"isTrigger", true}}}}});
        int id = 10;
        for (const ZoneDef& z : zones) {
            json zone = {{"type", "MusicZone"}, {"volume", z.volume}, {"priority", z.priority}};
            if (!z.clip.empty()) zone["clip"] = clipPath(z.clip);
            objects.push_back(
                {{"id", id++},
                 {"name", z.name},
                 {"position", {z.x, 0, 0}},
                 {"components",
                  {{{"type", "BoxCollider"}, {"size", {2 * z.halfWidth, 4}}}, zone}}});
        }
        return {{"name", "Music Test"}, {"objects", objects}};
    }

    void load(const json& data) {
        world.engine.unloadScene();
        world.loadJson(data.dump());
        scene = &world.scene();
    }

    engine::SceneObject* find(const std::string& name) const { return scene->find(name, true); }
    game::MusicManager& manager() const {
        return *find("Music")->getComponent<game::MusicManager>();
    }
    game::MusicZone& zone(const std::string& name) const {
        return *find(name)->getComponent<game::MusicZone>();
    }
    /// The manager's child sources made on creation.
    engine::SoundSource& sourceA() const { return *child("MusicSourceA"); }
    engine::SoundSource& sourceB() const { return *child("MusicSourceB"); }
    engine::SoundSource* child(const std::string& name) const {
        engine::SceneObject* o = find(name);
        return o ? o->getComponent<engine::SoundSource>() : nullptr;
    }

    /// Moves the hero (its body follows); the zones hear it in the next physics step.
    void heroTo(float x) { find("Hero")->transform().setPosition({x, 0, 0}); }
    void frames(int n, float dt) { world.frames(n, dt); }

    static app::WorldOptions options() {
        app::WorldOptions o = testing_support::gameWorldOptions();
        o.audioSampleRate = kRate;
        return o;
    }

    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    testing_support::TestWorld world{options()};
    engine::LogCapture log;
    engine::Scene* scene = nullptr;
};

}  // namespace audio_test
