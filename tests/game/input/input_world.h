// Shared fixture of the game input suites: a test world with an input system fed by a test
// feed, the dialogue runtime and its input layer attached, and the UI and input types registered.
#pragma once

#include <gtest/gtest.h>

#include "dialogue/engine_link.h"
#include "dialogue/input_layer.h"
#include "dialogue/runtime.h"
#include "engine/core/log.h"
#include "engine/input/input_frame_system.h"
#include "engine/input/input_system.h"
#include "engine/input/input_test_feed.h"
#include "engine/ui/ui_types.h"
#include "game/input/register_input_types.h"
#include "tests/support/test_world.h"

namespace input_test {

class InputWorld {
public:
    InputWorld() {
        engine::Log::setStderrEnabled(false);
        world.engine.addSystem(&inputFrames);
        world.engine.services().provide(&input);
        engine::registerUiTypes(world.registry());
        game::registerInputTypes(world.registry());
    }
    ~InputWorld() {
        world.engine.unloadScene();
        world.engine.removeSystem(&inputFrames);
        world.engine.services().remove<engine::InputSystem>();
    }
    void frames(int n = 1) { world.frames(n, 0.02f); }
    engine::Scene& scene() { return world.scene(); }

    dialogue::Runtime runtime;
    engine::InputSystem input;
    testing_support::TestWorld world;
    engine::InputFrameSystem inputFrames{world.engine, input, false};
    dialogue::EngineLink link{world.engine, runtime};
    engine::InputTestFeed feed{input};
};

}  // namespace input_test
