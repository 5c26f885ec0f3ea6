// TestWorld: an engine with a scene manager and an asset cache, stepping whole frames with a
// fixed delta; or, made with world options, the whole game world the executable plays in.
// Process-wide state is reset when it is made and when it goes.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/world/game_world.h"
#include "engine/core/engine.h"
#include "engine/core/instance.h"
#include "engine/scene/asset_cache.h"
#include "engine/scene/platform.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_manager.h"
#include "tests/support/temp_data_folder.h"

namespace testing_support {

/// The repository's content/ folder (tests run with the source tree as working directory).
std::filesystem::path contentRoot();

/// The game world as a test gets it: headless, the null audio sink, nothing reaching the
/// desktop, the repository's content and (unless one is given) a fresh temporary data folder.
app::WorldOptions gameWorldOptions();

class TestWorld {
    /// Runs the process reset first (before anything below exists) and last.
    struct ResetAround {
        ResetAround() { engine::ProcessReset::runAll(); }
        ~ResetAround() { engine::ProcessReset::runAll(); }
    };
    struct Bare;
    ResetAround reset_;
    std::unique_ptr<test::TempDataFolder> folder_;
    std::unique_ptr<Bare> bare_;
    std::unique_ptr<app::GameWorld> game_;

public:
    /// A bare engine: nothing registered, no frame system, no service but the asset cache,
    /// the scene manager and the headless platform.
    TestWorld();
    /// The whole game world (see app::GameWorld), built from `options` (start from
    /// gameWorldOptions()); the platform is always the headless one.
    explicit TestWorld(app::WorldOptions options);
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    engine::Engine& engine;
    engine::AssetCache& assets;
    engine::HeadlessPlatform& platform;
    engine::SceneManager& scenes;

    /// The game world; only for a world made with options.
    app::GameWorld& game();
    /// The data folder of a game world made without one of its own.
    const std::filesystem::path& dataFolder() const;

    engine::ComponentRegistry& registry() { return engine.registry(); }
    engine::Time& time() { return engine.time(); }
    /// The active scene; an empty one named "Test" is made on first use.
    engine::Scene& scene();
    /// Loads scene data from JSON text into the active scene; fails the test on error. A
    /// "name" in the data names the scene.
    engine::LoadResult loadJson(const std::string& text, bool expectOk = true);
    /// Runs whole frames of `dt` unscaled seconds.
    void frames(int count = 1, float dt = 0.02f);
    /// Runs frames until `seconds` of unscaled time have passed.
    void runFor(float seconds, float dt = 0.02f);
};

}  // namespace testing_support
