// Everything in content/ loads with the application's types and loaders, and plays its first
// second, without a single warning or error: scenes, templates, dialogue databases,
// animation controllers, records and materials.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/host.h"
#include "dialogue/runtime.h"
#include "engine/animation/controller_asset.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/render/material.h"
#include "game/shared/vector_value.h"
#include "tests/support/temp_data_folder.h"
#include "tests/support/test_world.h"

namespace {

using engine::LogLevel;

// Walks the real content folders and puts each file through the loader the game uses for it,
// failing on a load that does not succeed or on a logged warning or error. The fixture builds a
// host on a fresh data folder for each test but does not start it; the tests that need a scene do
// that themselves. One helper lists the files and another turns the captured log into text to
// compare with nothing.
std::vector<std::string> filesIn(const std::string& folder, const std::string& suffix) {
    std::vector<std::string> out;
    for (const auto& e :
         std::filesystem::directory_iterator(testing_support::contentRoot() / folder))
        if (e.is_regular_file() && e.path().string().ends_with(suffix))
            out.push_back(folder + "/" + e.path().filename().string());
    // Directory iteration has no fixed order; sorting makes each run visit the files alike.
    std::sort(out.begin(), out.end());
    return out;
}

// Returns the offending lines themselves, so a failed comparison prints them.
std::string problems(const engine::LogCapture& log) {
    std::string out;
    for (const auto& line : log.lines())
        if (line.level == LogLevel::Warning || line.level == LogLevel::Error)
            out += "\n  " + line.text;
    return out;
}

class ContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ProcessReset::runAll();
        engine::Log::setStderrEnabled(false);
        app::Options options;
        options.headless = true;
        options.dataDir = data.path().string();
        options.contentDir = testing_support::contentRoot().string();
        host = std::make_unique<app::GameHost>(options);
    }
    void TearDown() override {
        // The host goes first, while its data folder still exists, and the process-wide state is
        // reset after it.
        host->shutdown();
        host.reset();
        engine::ProcessReset::runAll();
    }

    test::TempDataFolder data;
    std::unique_ptr<app::GameHost> host;
};

TEST_F(ContentTest, EverySceneIsInTheBuildListAndLoadsAndPlaysWithoutAWarning) {
    // Capturing begins before the start, so warnings from starting up count too.
    engine::LogCapture log;
    ASSERT_TRUE(host->start());
    const auto& list = host->scenes().buildList();
    ASSERT_GE(list.size(), 2u);
    for (const std::string& file : filesIn("scenes", ".json"))
        EXPECT_NE(std::find(list.begin(), list.end(), file), list.end())
            << file << " is not in content/build_list.json";
    const char* names[] = {"Main Menu", "House"};
    for (size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(list[i]);
        ASSERT_TRUE(host->scenes().loadScene(int(i)));
        // Only the first two entries have a name to compare; later scenes are just loaded and
        // played.
        if (i < std::size(names)) EXPECT_EQ(host->scenes().activeSceneName(), names[i]);
        // 60 frames of 1/60 s make one second.
        for (int f = 0; f < 60; ++f) host->frame(1.0f / 60);
    }
    EXPECT_EQ(problems(log), "");
}

TEST_F(ContentTest, EveryTemplateMakesItsObjectsWithoutAWarning) {
    ASSERT_TRUE(host->start());
    engine::LogCapture log;
    for (const std::string& file : filesIn("templates", ".json")) {
        // Templates are asked for by bare name: "templates/x.json" becomes "x".
        const std::string name = std::filesystem::path(file).stem().string();
        auto made = host->scenes().loader().instantiateTemplate(*host->engine().scene(), name, {});
        EXPECT_TRUE(made.ok) << file << ": " << made.error;
        EXPECT_FALSE(made.objects.empty()) << file;
    }
    // One frame lets the new objects run before the log is judged.
    host->frame(1.0f / 60);
    EXPECT_EQ(problems(log), "");
}

TEST_F(ContentTest, EveryDialogueDatabaseLoadsWithoutAWarning) {
    for (const std::string& file : filesIn("dialogue", ".json")) {
        // A new log and runtime for each file keep one database from hiding or causing trouble in
        // another.
        engine::LogCapture log;
        dialogue::Runtime runtime;
        EXPECT_TRUE(runtime.loadDatabase((testing_support::contentRoot() / file).string())) << file;
        EXPECT_FALSE(runtime.database().conversations.empty()) << file;
        EXPECT_EQ(problems(log), "") << file;
    }
}

// Runs on a host that was never started, so the loaders must be in place once it is constructed.
TEST_F(ContentTest, EveryControllerRecordAndMaterialLoads) {
    engine::LogCapture log;
    std::string error;
    for (const std::string& file : filesIn("animations", ".json"))
        EXPECT_NE(host->assets().load<engine::ControllerAsset>(file, &error), nullptr) << error;
    for (const std::string& file : filesIn("records", ".json"))
        EXPECT_NE(host->assets().load<game::VectorValue>(file, &error), nullptr) << error;
    // The longer suffix passes over other JSON files in the folder.
    for (const std::string& file : filesIn("materials", ".material.json"))
        EXPECT_NE(host->assets().load<engine::Material>(file, &error), nullptr) << error;
    EXPECT_EQ(problems(log), "");
}

}  // namespace
