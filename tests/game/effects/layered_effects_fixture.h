// Shared fixture of the layered-model reaction suites: the layered world with input (a mouse
// fed by the test), headless audio and the dialogue and game types registered.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "dialogue/dialogue_types.h"
#include "dialogue/timed_event.h"
#include "engine/audio/audio_registration.h"
#include "engine/audio/audio_system.h"
#include "engine/input/input_frame_system.h"
#include "engine/input/input_system.h"
#include "engine/input/input_test_feed.h"
#include "game/effects/register_layered_types.h"
#include "tests/engine/layered/layered_fixture.h"

namespace layered_test {

class EffectsWorld {
public:
    EffectsWorld() {
        auto& e = w.world.engine;
        e.addSystem(&inputFrames);
        e.services().provide(&input);
        feed.moveMouse({0, 0});
        engine::registerAudioTypes(w.world.registry());
        engine::registerAudioAssets(w.world.assets, audio.mixer());
        dialogue::registerDialogueTypes(w.world.registry());
        game::registerLayeredTypes(w.world.registry());
    }
    ~EffectsWorld() {
        // The scene goes first: its sound sources and actions need the systems.
        w.world.engine.unloadScene();
        w.world.engine.removeSystem(&inputFrames);
        w.world.engine.services().remove<engine::InputSystem>();
    }

    engine::Scene& scene() { return w.scene(); }
    void load(const std::string& json) { w.world.loadJson(json); }
    engine::SceneObject& object(const std::string& name) {
        engine::SceneObject* o = scene().find(name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
    /// One frame of `dt` with the mouse moved to `pointer` (screen pixels) before it.
    void frameWithPointer(engine::Vec2 pointer, float dt = 0.02f) {
        feed.moveMouse(pointer);
        w.world.frames(1, dt);
    }

    testing_support::LayeredWorld w;
    engine::InputSystem input;
    engine::InputFrameSystem inputFrames{w.world.engine, input, false};
    engine::AudioSystem audio{w.world.engine, true};
    engine::InputTestFeed feed{input};
    engine::LogCapture log;
};

}  // namespace layered_test
