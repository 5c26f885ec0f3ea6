#include "tests/support/test_world.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>

#include "engine/core/math.h"

namespace testing_support {

std::filesystem::path contentRoot() {
    for (auto p = std::filesystem::current_path(); !p.empty(); p = p.parent_path()) {
        if (std::filesystem::exists(p / "content") && std::filesystem::exists(p / "CMakeLists.txt"))
            return p / "content";
        if (p == p.parent_path()) break;
    }
    return "content";
}

TestWorld::TestWorld() : assets(contentRoot()), scenes(engine, assets, platform) {
    engine::ProcessReset::runAll();
    engine.services().provide(&assets);
    engine.services().provide(&scenes);
    engine.services().provide<engine::Platform>(&platform);
}

TestWorld::~TestWorld() {
    engine.unloadScene();
    engine::ProcessReset::runAll();
}

engine::Scene& TestWorld::scene() {
    if (!engine.scene()) engine.setScene(engine.makeScene("Test", 0));
    return *engine.scene();
}

engine::LoadResult TestWorld::loadJson(const std::string& text, bool expectOk) {
    engine::LoadResult r = scenes.loader().load(scene(), nlohmann::json::parse(text), "test scene");
    if (expectOk) {
        EXPECT_TRUE(r.ok) << r.error;
    }
    return r;
}

void TestWorld::frames(int count, float dt) {
    for (int i = 0; i < count; ++i) engine.runFrame(dt);
}

void TestWorld::runFor(float seconds, float dt) {
    if (!(dt > 0) || !std::isfinite(dt)) {
        ADD_FAILURE() << "runFor needs a positive frame delta, got " << dt;
        return;
    }
    // Guarded: a NaN or huge quotient must not reach a plain float-to-int conversion.
    frames(engine::toIntSafe(static_cast<double>(seconds) / dt + 0.5), dt);
}

}  // namespace testing_support
