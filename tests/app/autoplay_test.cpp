// The headless autoplay on the game's own content: it plays the whole road, logs each step and
// writes its screenshots; a road that cannot happen fails naming the step.
#include "app/autoplay.h"

#include <gtest/gtest.h>

#include <set>

#include "app/host.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/render/image.h"
#include "engine/settings/data_folder.h"
#include "engine/settings/settings_store.h"
#include "tests/support/temp_data_folder.h"
#include "tests/support/test_world.h"

namespace {

app::Options headlessOptions(const std::filesystem::path& data) {
    app::Options options;
    options.headless = true;
    options.dataDir = data.string();
    options.contentDir = testing_support::contentRoot().string();
    return options;
}

// Distinct colours in an image, up to `enough`.
size_t colours(const engine::Image& image, size_t enough = 64) {
    std::set<uint32_t> seen;
    for (const engine::Color32& p : image.pixels) {
        seen.insert(uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b);
        if (seen.size() >= enough) break;
    }
    return seen.size();
}

class AutoplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ProcessReset::runAll();
        engine::Log::setStderrEnabled(false);
    }
    void TearDown() override { engine::ProcessReset::runAll(); }

    /// Runs the autoplay in `data` with the log captured.
    app::AutoplayResult play(const std::filesystem::path& data) {
        app::GameHost host(headlessOptions(data));
        EXPECT_TRUE(host.start());
        app::AutoplayResult result = app::runAutoplay(host, data, 20000);
        host.shutdown();
        return result;
    }

    /// Whether a line at `level` holding `fragment` was logged.
    bool logged(engine::LogLevel level, std::string_view fragment) const {
        return log.count(level, fragment) > 0;
    }

    engine::LogCapture log;
};

TEST_F(AutoplayTest, TheRoadFromTheMenuToTheLoadedGameHappensStepByStep) {
    test::TempDataFolder root;
    const std::filesystem::path data = app::prepareAutoplayFolder(root.path().string());
    ASSERT_FALSE(data.empty());
    const app::AutoplayResult result = play(data);
    ASSERT_TRUE(result.passed) << "failed at '" << result.failedStep << "': " << result.reason;
    EXPECT_GT(result.stepsDone, 40);
    EXPECT_TRUE(logged(engine::LogLevel::Info, "autoplay: every step of the road happened"));
    EXPECT_EQ(log.count(engine::LogLevel::Warning) + log.count(engine::LogLevel::Error), 0)
        << "the road runs without a warning or an error";
    // One log line per step when it happened, in order.
    EXPECT_EQ(log.count(engine::LogLevel::Info, "' happened after "), result.stepsDone);
    EXPECT_TRUE(
        logged(engine::LogLevel::Info, "'the walk reaches its stop and sends \"go\"' happened"));
    EXPECT_TRUE(logged(engine::LogLevel::Info, "'the saved game is loaded' happened"));

    // The key moments are on disk, each a real picture, and the game was saved in slot 0.
    for (const char* moment : {"01_menu", "03_conversation", "04_door_open", "06_map", "08_attic",
                               "09_tom", "10_saved", "11_loaded"}) {
        const auto file = data / (std::string("autoplay_") + moment + ".png");
        auto image = engine::loadImageFile(file.string());
        ASSERT_TRUE(image) << image.error;
        EXPECT_EQ(image.value->width, 1280) << moment;
        EXPECT_EQ(image.value->height, 720) << moment;
        EXPECT_GE(colours(*image.value), 64u) << moment << " is not a picture of the game";
    }
    EXPECT_TRUE(engine::fileExists(data / "save_0.json"));
}

TEST_F(AutoplayTest, ARoadThatCannotHappenFailsNamingTheStep) {
    // A story flag stored by an earlier game: the study door is open from the start, so the
    // road's check that it starts locked fails, and nothing after it runs.
    test::TempDataFolder data;
    {
        engine::SettingsStore settings(data / engine::SettingsStore::kFileName);
        settings.setString("HouseFlags",
                           R"({"variables":[{"variableName":"StudyDoorOpen","defaultValue":false,)"
                           R"("currentValue":true}]})");
        ASSERT_TRUE(settings.save());
    }
    const app::AutoplayResult result = play(data.path());
    EXPECT_FALSE(result.passed);
    EXPECT_EQ(result.failedStep, "the study door is locked");
    EXPECT_EQ(result.stepsDone, 3);
    EXPECT_TRUE(logged(engine::LogLevel::Error,
                       "autoplay: step 'the study door is locked' did not happen"));
    EXPECT_FALSE(logged(engine::LogLevel::Info, "'the hero walks to Mara' begins"));
    EXPECT_TRUE(engine::fileExists(data / "autoplay_failed.png"));
}

TEST_F(AutoplayTest, TheFolderOfAnEarlierRunIsEmptiedForANewGame) {
    test::TempDataFolder root;
    const std::filesystem::path first = app::prepareAutoplayFolder(root.path().string());
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, root.path() / "autoplay");
    ASSERT_TRUE(engine::writeFileAtomic(first / "settings.json", "{}"));
    ASSERT_TRUE(engine::writeFileAtomic(first / "save_0.json", "{}"));
    ASSERT_TRUE(engine::writeFileAtomic(root / "settings.json", "{}"));
    EXPECT_EQ(app::prepareAutoplayFolder(root.path().string()), first);
    EXPECT_FALSE(engine::fileExists(first / "settings.json"));
    EXPECT_FALSE(engine::fileExists(first / "save_0.json"));
    EXPECT_TRUE(engine::fileExists(root / "settings.json")) << "the player's own files stay";
}

}  // namespace
