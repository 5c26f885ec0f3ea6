// The clocks a frame runs on: scaled game time, unscaled real time and the fixed physics step.
#pragma once

#include <cstdint>

namespace engine {

struct Time {
    /// Scaled step of the current phase (the fixed step inside the physics phase).
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f;
    /// Global time scale; skip mode and game speed set it. Never negative.
    float timeScale = 1;
    /// Largest scaled frame step handed to the physics accumulator.
    float maximumDeltaTime = 0.3333333f;
    double time = 0;
    double unscaledTime = 0;
    double fixedTime = 0;
    uint64_t frameCount = 0;
    uint64_t stepCount = 0;
    bool inPhysicsPhase = false;
    /// Scaled step of the current frame, whatever phase runs.
    float frameDeltaTime = 0;
};

}  // namespace engine
