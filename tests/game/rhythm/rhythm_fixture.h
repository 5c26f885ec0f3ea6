// Shared set-up of the rhythm suites: a test world with input, UI, audio and the dialogue
// runtime, and a scene read from scene data — a screen canvas holding the note template (image,
// approach circle, number text, pointer events wired to its note), the cut-scene mover's hero
// marker, the pulse image and the score text; the spawner, the music and the note sounds.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "dialogue/engine_link.h"
#include "dialogue/runtime.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_registration.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/sound_source.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/input/input_frame_system.h"
#include "engine/input/input_system.h"
#include "engine/input/input_test_feed.h"
#include "engine/render/render_registration.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_box.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_types.h"
#include "game/minigames/rhythm/osu_note.h"
#include "game/minigames/rhythm/osu_note_spawner.h"
#include "game/minigames/rhythm/register_rhythm_types.h"
#include "game/world/register_world_types.h"
#include "game/world/timeline_mover.h"
#include "tests/support/test_world.h"

namespace rhythm_test {

using engine::Color;
using engine::Key;
using engine::LogLevel;
using engine::Vec2;
using engine::Vec3;

/// One frame of 1/16 s: every timer of a note sums exactly in floats.
constexpr float kFrame = 1.0f / 16;
constexpr const char* kScore = "Drink.ScoreDance";
/// The DC levels of the grading clips, told apart in the note sounds' spectrum.
constexpr float kNiceLevel = 0.1f;
constexpr float kWellLevel = 0.2f;
constexpr float kFailLevel = 0.3f;

/// A stereo clip holding `left` and `right` for `seconds`: its spectrum's bin 0 is the level.
inline std::shared_ptr<engine::AudioClip> dcClip(const std::string& name, float left, float right,
                                                 float seconds) {
    const int frames = static_cast<int>(seconds * 48000);
    std::vector<float> samples(static_cast<size_t>(frames) * 2);
    for (int i = 0; i < frames; ++i) {
        samples[size_t(i) * 2] = left;
        samples[size_t(i) * 2 + 1] = right;
    }
    return engine::AudioClip::fromSamples(name, 2, 48000, std::move(samples));
}

// Ids: 1 Canvas, 2 Notes, 3 NoteTemplate, 4 Circle, 5 Number, 6 Hero, 7 Path, 8 Spawner,
// 9 Music, 10 NoteSounds, 11 Pulse, 12 ScoreText. The template sits far off screen.
constexpr const char* kScene = R"({"objects": [
  {"id": 1, "name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectBox"}]},
  {"id": 2, "name": "Notes", "parent": 1, "scale": [2, 2, 1],
   "components": [{"type": "RectBox", "sizeDelta": [10, 10]}]},
  {"id": 3, "name": "NoteTemplate", "parent": 2, "rotation": [0, 0, 30], "components": [
    {"type": "RectBox", "anchoredPosition": [-2000, 0], "sizeDelta": [40, 40]},
    {"type": "Image"},
    {"type": "OsuNote", "enabled": false, "circle": 4, "Source": 10,
     "Nice": "rhythm/nice.wav", "Well": "rhythm/well.wav", "Fail": "rhythm/fail.wav"},
    {"type": "PointerEventForwarder",
     "onEnter": [{"target": 3, "component": "OsuNote", "method": "PointerEnter"}],
     "onExit": [{"target": 3, "component": "OsuNote", "method": "PointerExit"}],
     "onClick": [{"target": 3, "component": "OsuNote", "method": "Klik"}]}]},
  {"id": 4, "name": "Circle", "parent": 3, "components": [
    {"type": "RectBox", "sizeDelta": [50, 50]}, {"type": "Image", "color": [0.5, 0.5, 1, 1]}]},
  {"id": 5, "name": "Number", "parent": 3, "components": [
    {"type": "RectBox", "sizeDelta": [20, 20]}, {"type": "Text", "text": "?"}]},
  {"id": 6, "name": "Hero", "parent": 1, "components": [{"type": "RectBox", "sizeDelta": [4, 4]}]},
  {"id": 7, "name": "Path", "components": [{"type": "TimelineMover", "Hero": 6}]},
  {"id": 8, "name": "Spawner", "components": [{"type": "OsuNoteSpawner", "noteTemplate": 3,
    "pos": 7, "audioSource": 9, "image": 11, "Score": 12}]},
  {"id": 9, "name": "Music", "components": [
    {"type": "SoundSource", "clip": "rhythm/music.wav", "loop": true, "playOnCreate": false}]},
  {"id": 10, "name": "NoteSounds", "components": [{"type": "SoundSource", "playOnCreate": false}]},
  {"id": 11, "name": "Pulse", "parent": 1, "components": [
    {"type": "RectBox", "anchoredPosition": [0, 250], "sizeDelta": [60, 60]}, {"type": "Image"}]},
  {"id": 12, "name": "ScoreText", "parent": 1, "components": [
    {"type": "RectBox", "anchoredPosition": [300, 250], "sizeDelta": [200, 40]}, {"type": "Text"}]}
]})";

class RhythmTest : public ::testing::Test {
protected:
    RhythmTest() {
        engine::Log::setStderrEnabled(false);
        engine::Screen::setSize({800, 600});
        world.engine.addSystem(&inputFrames);
        world.engine.addSystem(&ui);
        world.engine.services().provide(&input);
        auto& registry = world.registry();
        engine::registerRenderTypes(registry);
        engine::registerUiTypes(registry);
        engine::registerAudioTypes(registry);
        game::registerWorldTypes(registry);
        game::registerRhythmTypes(registry);
        world.assets.put("rhythm/nice.wav", dcClip("nice", kNiceLevel, kNiceLevel, 0.25f));
        world.assets.put("rhythm/well.wav", dcClip("well", kWellLevel, kWellLevel, 0.25f));
        world.assets.put("rhythm/fail.wav", dcClip("fail", kFailLevel, kFailLevel, 0.25f));
        world.assets.put("rhythm/music.wav", dcClip("music", 0.005f, 0.5f, 1.0f));
        feed.keyboard();
        audio.mixer().soundStarted.addListener([this](const engine::SoundStarted& s) {
            started.push_back(s.source + " " + s.clip->assetPath() + (s.oneShot ? " once" : ""));
        });
    }
    ~RhythmTest() override {
        world.engine.unloadScene();
        world.engine.removeSystem(&ui);
        world.engine.removeSystem(&inputFrames);
        world.engine.services().remove<engine::InputSystem>();
        engine::Screen::setSize({1280, 720});
    }

    /// Loads the scene, runs one frame (the canvas covers the screen from then on: world
    /// positions are screen pixels) and arms the note sounds' spectrum (its first reading is
    /// silence).
    void load(const std::string& sceneText = kScene) {
        world.loadJson(sceneText);
        frames(1);
        scene = &world.scene();
        spawner = find("Spawner")->getComponent<game::OsuNoteSpawner>();
        if (auto* s = find("NoteSounds")) sounds = s->getComponent<engine::SoundSource>();
        if (sounds) soundLevel();
    }
    engine::SceneObject* find(const std::string& name) const { return scene->find(name); }
    game::OsuNote& templateNote() const {
        return *find("NoteTemplate")->getComponent<game::OsuNote>();
    }
    engine::Transform& hero() const { return find("Hero")->transform(); }

    /// Spawns one note with the spawner and returns its component (null when none came).
    game::OsuNote* spawn(game::OsuNoteSpawner* by = nullptr) {
        std::vector<game::OsuNote*> before = scene->findAll<game::OsuNote>();
        (by ? by : spawner)->SpawnNote();
        for (game::OsuNote* n : scene->findAll<game::OsuNote>())
            if (std::find(before.begin(), before.end(), n) == before.end()) return n;
        return nullptr;
    }
    static engine::UiImage& imageOf(game::OsuNote& note) {
        return *note.gameObject().getComponent<engine::UiImage>();
    }
    /// The approach circle: the note's first child.
    static engine::SceneObject& circleObjectOf(game::OsuNote& note) {
        return note.transform().child(0)->gameObject();
    }
    static engine::UiImage& circleOf(game::OsuNote& note) {
        return *circleObjectOf(note).getComponent<engine::UiImage>();
    }
    static engine::RectBox& circleBoxOf(game::OsuNote& note) {
        return *circleObjectOf(note).getComponent<engine::RectBox>();
    }

    /// Whole frames of 1/16 s.
    void frames(int n = 1) { world.frames(n, kFrame); }
    /// Presses a key for one frame (the release reaches the next frame's input step).
    void tap(Key key) {
        feed.press(key);
        frames(1);
        feed.release(key);
    }
    /// What the note sounds play now: the DC level of their last 512 output frames.
    float soundLevel() {
        std::array<float, 256> bins{};
        sounds->spectrum(bins, 0, engine::FftWindow::Rectangular);
        return bins[0];
    }
    int score() { return runtime.variables().integer(kScore); }
    int infoLines(const char* fragment) const { return log.count(LogLevel::Info, fragment); }

    engine::InputSystem input;
    dialogue::Runtime runtime;
    testing_support::TestWorld world;
    engine::InputFrameSystem inputFrames{world.engine, input, false};
    engine::UiSystem ui;
    engine::AudioSystem audio{world.engine, true};
    dialogue::EngineLink link{world.engine, runtime};
    engine::InputTestFeed feed{input};
    engine::LogCapture log;
    engine::Scene* scene = nullptr;
    game::OsuNoteSpawner* spawner = nullptr;
    engine::SoundSource* sounds = nullptr;
    /// Every sound that started: "<source> <clip path>[ once]".
    std::vector<std::string> started;
};

}  // namespace rhythm_test
