// The executable's edit pass: `adventure author edit-pass --scene FILE` needs no object and
// runs the edit-mode components of every registered module over the file.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "app/host.h"
#include "app/options.h"
#include "engine/core/log.h"
#include "engine/settings/data_folder.h"
#include "tests/support/temp_data_folder.h"
#include "tests/support/test_world.h"

namespace {

// Writes a room with one object to a temporary folder, turns a real argument list into options and
// lets a host carry out the author command. The same file is then read back, so the check is on
// what reached the disk. The host lives in its own block and is gone before that read.
TEST(AuthorCommandLineTest, TheEditPassRunsFromTheCommandLine) {
    engine::Log::setStderrEnabled(false);
    test::TempDataFolder dir;
    const auto file = dir.path() / "room.json";
    std::ofstream(file) << R"({"name": "Room", "objects": [
        {"id": 1, "name": "High", "position": [0, 0.5, 0], "components": [
          {"type": "SpriteRenderer"}, {"type": "SortingOrderByY"}]}]})";
    const std::string path = file.string();
    const char* argv[] = {"adventure", "--headless", "author", "edit-pass", "--scene", path.c_str()};
    app::Options options;
    ASSERT_EQ(app::parseOptions(6, const_cast<char**>(argv), options), std::nullopt);
    options.dataDir = (dir.path() / "data").string();
    options.contentDir = testing_support::contentRoot().string();
    {
        app::GameHost host(options);
        ASSERT_TRUE(host.author());
    }
    auto doc = nlohmann::json::parse(*engine::readFile(file));
    auto& comps = doc["objects"][0]["components"];
    // The object stands at y 0.5 and comes out with order -5. Sprite and sorter must both carry it
    // in the file.
    EXPECT_EQ(comps[0]["sortingOrder"], -5);
    EXPECT_EQ(comps[1]["sortingOrder"], -5);

    // Parsing returns an error when there is one, so a value here means the line was refused.
    const char* noObject[] = {"adventure", "author", "Collect", "--scene", path.c_str()};
    app::Options other;
    EXPECT_NE(app::parseOptions(5, const_cast<char**>(noObject), other), std::nullopt)
        << "every other command names its object";
}

}  // namespace
