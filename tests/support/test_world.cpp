/*
 * Builds the world a test runs in: either a bare engine with assets, a headless platform and
 * scenes, or a whole game world with its desktop off. Both constructors bind the same references,
 * so scene, loadJson and frames work alike on either, while game() throws for the bare one. The
 * destructor shuts the game down, if there is one, before it unloads the scene.
 */
#include "tests/support/test_world.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <stdexcept>

#include "engine/core/math.h"

namespace testing_support {

// Climbs from the working directory to the first folder that holds both names, so a test started
// in a build folder below the project still finds the content. The root is its own parent, which
// ends the climb; the result is then the relative "content".
std::filesystem::path contentRoot() {
    for (auto p = std::filesystem::current_path(); !p.empty(); p = p.parent_path()) {
        if (std::filesystem::exists(p / "content") && std::filesystem::exists(p / "CMakeLists.txt"))
            return p / "content";
        if (p == p.parent_path()) break;
    }
    return "content";
}

app::WorldOptions gameWorldOptions() {
    app::WorldOptions options;
    options.contentDir = contentRoot();
    return options;
}

// Members are built in the order declared and destroyed in reverse: `scenes` takes the other
// three, so it has to stay last.
struct TestWorld::Bare {
    Bare() : assets(contentRoot()), scenes(engine, assets, platform) {
        engine.services().provide(&assets);
        engine.services().provide(&scenes);
        engine.services().provide<engine::Platform>(&platform);
    }
    engine::Engine engine;
    engine::AssetCache assets;
    engine::HeadlessPlatform platform;
    engine::SceneManager scenes;
};

namespace {

/// A test's game world never reaches the desktop; it keeps its files in `folder` unless it
/// names a data folder of its own.
app::WorldOptions forTest(app::WorldOptions options, const test::TempDataFolder* folder) {
    options.desktop = false;
    if (options.dataDir.empty() && folder) options.dataDir = folder->path();
    return options;
}

}  // namespace

TestWorld::TestWorld()
    : bare_(std::make_unique<Bare>()),
      engine(bare_->engine),
      assets(bare_->assets),
      platform(bare_->platform),
      scenes(bare_->scenes) {}

TestWorld::TestWorld(app::WorldOptions options)
    : folder_(options.dataDir.empty() ? std::make_unique<test::TempDataFolder>() : nullptr),
      game_(std::make_unique<app::GameWorld>(forTest(std::move(options), folder_.get()))),
      engine(game_->engine()),
      assets(game_->assets()),
      platform(static_cast<engine::HeadlessPlatform&>(game_->platform())),
      scenes(game_->scenes()) {}

TestWorld::~TestWorld() {
    if (game_) game_->shutdown();
    engine.unloadScene();
}

app::GameWorld& TestWorld::game() {
    if (!game_) throw std::logic_error("TestWorld::game(): this test world is a bare engine");
    return *game_;
}

const std::filesystem::path& TestWorld::dataFolder() const {
    static const std::filesystem::path none;
    return folder_ ? folder_->path() : none;
}

engine::Scene& TestWorld::scene() {
    if (!engine.scene()) engine.setScene(engine.makeScene("Test", 0));
    return *engine.scene();
}

engine::LoadResult TestWorld::loadJson(const std::string& text, bool expectOk) {
    nlohmann::json doc = nlohmann::json::parse(text);
    // The name is applied before loading, because scene() would otherwise create the scene as
    // "Test".
    if (doc.is_object() && doc.contains("name") && doc["name"].is_string()) {
        std::string name = doc["name"].get<std::string>();
        if (!engine.scene()) engine.setScene(engine.makeScene(name, 0));
        else engine.scene()->setName(name);
    }
    engine::LoadResult r = scenes.loader().load(scene(), doc, "test scene");
    if (expectOk) {
        EXPECT_TRUE(r.ok) << r.error;
    }
    return r;
}

void TestWorld::frames(int count, float dt) {
    for (int i = 0; i < count; ++i) engine.runFrame(dt);
}

void TestWorld::runFor(float seconds, float dt) {
    // Written as !(dt > 0) to catch NaN as well, for which dt <= 0 would be false.
    if (!(dt > 0) || !std::isfinite(dt)) {
        ADD_FAILURE() << "runFor needs a positive frame delta, got " << dt;
        return;
    }
    // Guarded: a NaN or huge quotient must not reach a plain float-to-int conversion.
    frames(engine::toIntSafe(static_cast<double>(seconds) / dt + 0.5), dt);
}

}  // namespace testing_support
