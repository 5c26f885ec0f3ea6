// EngineContext: what the whole process shares with every scene: clocks, chance, services.
#pragma once

#include "engine/core/random.h"
#include "engine/core/services.h"
#include "engine/core/time.h"

namespace engine {

class ComponentRegistry;

struct EngineContext {
    Time time;
    Random random;
    /// Process-wide services (input, renderer, audio, dialogue runtime, asset cache...).
    Services services;
    ComponentRegistry* registry = nullptr;
};

}  // namespace engine
