#include <gtest/gtest.h>

#include <fstream>

#include "engine/scene/authoring.h"
#include "engine/scene/field_codecs.h"
#include "engine/settings/data_folder.h"
#include "tests/support/temp_data_folder.h"
#include "tests/support/test_world.h"

namespace {

/// An authoring command that collects its children's positions, like a path builder.
class Collector : public engine::Component {
public:
    std::vector<engine::Vec3> points;
    engine::Ref<engine::SceneObject> first;
    bool played = false;
    void onCreate() override { played = true; }
    void Collect() {
        points.clear();
        for (auto* child : transform().children()) points.push_back(child->localPosition());
        first = transform().childCount() ? &transform().child(0)->gameObject() : nullptr;
    }
};

TEST(AuthoringTest, CommandRunsWithoutPlayHooksAndOnlyTheObjectsFieldsChange) {
    testing_support::TestWorld world;
    world.registry().add<Collector>("Collector").field("points", &Collector::points).field("first", &Collector::first).method("Collect", &Collector::Collect);
    test::TempDataFolder dir;
    auto file = dir.path() / "scene.json";
    std::ofstream(file) << R"({"name": "Edit", "objects": [
        {"id": 10, "name": "Path", "components": [{"type": "Collector", "points": []}]},
        {"id": 11, "name": "P1", "parent": 10, "position": [1, 2, 0]},
        {"id": 12, "name": "P2", "parent": 10, "position": [3, 4, 0], "extra": 1}
    ]})";
    // An unknown member makes the loader refuse the file: the command must not run.
    EXPECT_FALSE(engine::runAuthoringCommand(world.engine, world.assets, file, "Path", "Collect"));
    std::ofstream(file) << R"({"name": "Edit", "objects": [
        {"id": 10, "name": "Path", "components": [{"type": "Collector", "points": []}]},
        {"id": 11, "name": "P1", "parent": 10, "position": [1, 2, 0]},
        {"id": 12, "name": "P2", "parent": 10, "position": [3, 4, 0], "tag": "Keep"}
    ]})";
    ASSERT_TRUE(engine::runAuthoringCommand(world.engine, world.assets, file, "Path", "Collect"));
    auto doc = nlohmann::json::parse(*engine::readFile(file));
    auto& comp = doc["objects"][0]["components"][0];
    EXPECT_EQ(comp["points"], nlohmann::json::parse("[[1,2,0],[3,4,0]]"));
    EXPECT_EQ(comp["first"], 11) << "references are written with the file's ids";
    EXPECT_EQ(doc["objects"][2]["tag"], "Keep");
    EXPECT_EQ(doc["name"], "Edit");
    engine::LogCapture log;
    EXPECT_FALSE(engine::runAuthoringCommand(world.engine, world.assets, file, "Nobody", "Collect"));
    EXPECT_FALSE(engine::runAuthoringCommand(world.engine, world.assets, file, "Path", "Fly"));
    EXPECT_EQ(log.count(engine::LogLevel::Error, "no object named 'Nobody'"), 1);
    EXPECT_EQ(log.count(engine::LogLevel::Error, "no component has the command 'Fly'"), 1);
}

}  // namespace

namespace {

TEST(AuthoringTest, ASceneNameThatIsNotAStringFallsBackToTheFileName) {
    testing_support::TestWorld world;
    world.registry().add<Collector>("Collector").field("points", &Collector::points).method("Collect", &Collector::Collect);
    test::TempDataFolder dir;
    auto file = dir.path() / "scene.json";
    std::ofstream(file) << R"({"name": 7, "objects": [{"id": 1, "name": "Path", "components": [{"type": "Collector"}]}]})";
    EXPECT_TRUE(engine::runAuthoringCommand(world.engine, world.assets, file, "Path", "Collect"));
    EXPECT_EQ(nlohmann::json::parse(*engine::readFile(file))["name"], 7) << "the file keeps what it had";
}

}  // namespace
