// Shared fixture of the game input suites: the game world, its input fed by a test feed.
#pragma once

#include <gtest/gtest.h>

#include "dialogue/input_layer.h"
#include "dialogue/runtime.h"
#include "engine/core/log.h"
#include "engine/input/input_system.h"
#include "engine/input/input_test_feed.h"
#include "tests/support/test_world.h"

namespace input_test {

/// The game world, with a test feed on its input system.
class InputWorld {
public:
    InputWorld() { engine::Log::setStderrEnabled(false); }
    void frames(int n = 1) { world.frames(n, 0.02f); }
    engine::Scene& scene() { return world.scene(); }

    testing_support::TestWorld world{testing_support::gameWorldOptions()};
    dialogue::Runtime& runtime = world.game().dialogue();
    engine::InputSystem& input = world.game().input();
    engine::InputTestFeed feed{input};
};

}  // namespace input_test
