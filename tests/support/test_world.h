// TestWorld: an engine with a scene manager and an asset cache, stepping whole frames with a
// fixed delta; process-wide state is reset when it is made and when it goes.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/instance.h"
#include "engine/scene/asset_cache.h"
#include "engine/scene/platform.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_manager.h"

namespace testing_support {

/// The repository's content/ folder (tests run with the source tree as working directory).
std::filesystem::path contentRoot();

class TestWorld {
public:
    TestWorld();
    ~TestWorld();

    engine::Engine engine;
    engine::AssetCache assets;
    engine::HeadlessPlatform platform;
    engine::SceneManager scenes;

    engine::ComponentRegistry& registry() { return engine.registry(); }
    engine::Time& time() { return engine.time(); }
    /// The active scene; an empty one named "Test" is made on first use.
    engine::Scene& scene();
    /// Loads scene data from JSON text into the active scene; fails the test on error.
    engine::LoadResult loadJson(const std::string& text, bool expectOk = true);
    /// Runs whole frames of `dt` unscaled seconds.
    void frames(int count = 1, float dt = 0.02f);
    /// Runs frames until `seconds` of unscaled time have passed.
    void runFor(float seconds, float dt = 0.02f);
};

}  // namespace testing_support
