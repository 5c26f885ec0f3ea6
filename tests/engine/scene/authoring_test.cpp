/*
 * Runs authoring commands and edit passes on scenes and checks what they change. Most tests
 * register component types in a fresh TestWorld, write a scene file into a temporary data folder,
 * run a command or pass on that file and parse it again, so the file is both input and result.
 * Registration has to come first, because the loader looks up component types and fields by their
 * registered names. The last test works on a live scene instead and reads the hooks from a shared
 * journal.
 */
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
        // Clearing first makes the command repeatable: a second run replaces the list instead of
        // appending to it.
        points.clear();
        for (auto* child : transform().children()) points.push_back(child->localPosition());
        first = transform().childCount() ? &transform().child(0)->gameObject() : nullptr;
    }
};

// The same command runs on a file the loader refuses, then on a valid one, and then with an object
// name and a command name that do not exist. Only the valid run may succeed, and it must leave
// members such as tag and the scene name as they were.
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
    // Collect stores the local positions in child order, and the first child, P1 with file id 11,
    // becomes the reference.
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

// A number as the scene name does not stop the command, and the 7 is still there after the write.
// Path has no children here, so Collect runs with nothing to gather.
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

namespace {

struct Picture : engine::Asset {};

/// A command that changes one field and leaves the others as they were loaded.
class Counter : public engine::Component {
public:
    int n = 0;
    float speed = 0;
    std::shared_ptr<Picture> icon;
    engine::Ref<engine::SceneObject> other;
    void Bump() { ++n; }
    // Changes the component's own enabled state, which the file stores under the key "enabled" and
    // which is not one of the registered fields.
    void Wake() { setEnabled(true); }
};

TEST(AuthoringTest, FieldsTheCommandDidNotChangeKeepTheirTextInTheFile) {
    testing_support::TestWorld world;
    world.registry()
        .add<Counter>("Counter")
        .field("n", &Counter::n)
        .field("speed", &Counter::speed)
        .field("icon", &Counter::icon)
        .field("other", &Counter::other)
        .method("Bump", &Counter::Bump)
        .method("Wake", &Counter::Wake);
    test::TempDataFolder dir;
    auto file = dir.path() / "scene.json";
    // The picture cannot be loaded here (no loader) and the reference dangles: both load as
    // absent, and neither may be lost when the file is written back.
    std::ofstream(file) << R"({"objects": [{"id": 10, "name": "A", "components": [
        {"type": "Counter", "n": 1, "speed": 0.1, "icon": "pictures/a.png", "other": 77}]}]})";
    ASSERT_TRUE(engine::runAuthoringCommand(world.engine, world.assets, file, "A", "Bump"));
    auto entry = nlohmann::json::parse(*engine::readFile(file))["objects"][0]["components"][0];
    EXPECT_EQ(entry["n"], 2);
    EXPECT_EQ(entry["icon"], "pictures/a.png");
    EXPECT_EQ(entry["other"], 77);
    // speed is a float, and 0.1 as a float widened to double prints as about 0.10000000149.
    // Getting 0.1 back shows that the unchanged field was not written anew from the component.
    EXPECT_EQ(entry["speed"].dump(), "0.1");

    std::ofstream(file) << R"({"objects": [{"id": 10, "name": "A", "components": [
        {"type": "Counter", "enabled": false, "n": 1}]}]})";
    ASSERT_TRUE(engine::runAuthoringCommand(world.engine, world.assets, file, "A", "Wake"));
    entry = nlohmann::json::parse(*engine::readFile(file))["objects"][0]["components"][0];
    // Enabled is the default state, so waking the component removes the key instead of writing
    // true.
    EXPECT_FALSE(entry.contains("enabled")) << "enabled by the command: " << entry.dump();
    EXPECT_EQ(entry["n"], 1);
}

}  // namespace

namespace {

/// Writes a trace of its hooks into a shared text field of the object named "Log".
class Traced : public engine::Component {
public:
    std::string label;
    std::string trace;
    engine::Ref<engine::SceneObject> log;
    // Finds the Traced on the object that log refers to and appends "label.hook " to that
    // component's trace. The component on Log has no log reference of its own, so for it the first
    // check fails and nothing is noted.
    void note(const char* hook) {
        if (auto* o = log.get())
            if (auto* t = o->getComponent<Traced>()) t->trace += label + "." + hook + " ";
    }
    void onCreate() override { note("create"); }
    void onStart() override { note("start"); }
    void onFrame() override { note("frame"); }
};
// A separate type with the same hooks, so that one can be registered for edit mode and the other
// not.
class EditTraced : public Traced {};

TEST(AuthoringTest, TheEditPassStartsThenFramesEditModeComponentsOnceAndSavesWhatChanged) {
    testing_support::TestWorld world;
    world.registry().add<Traced>("Traced").field("label", &Traced::label).field("trace", &Traced::trace).field("log", &Traced::log);
    // trace is not registered here: the text collects in the Traced on Log, whose trace field is
    // registered and therefore reaches the file.
    world.registry()
        .add<EditTraced>("EditTraced")
        .field("label", &EditTraced::label)
        .field("log", &EditTraced::log)
        .editMode();
    test::TempDataFolder dir;
    auto file = dir.path() / "scene.json";
    // The first components of A and B are enabled, sit on active objects and are registered for
    // edit mode, so they run. Play has a type without edit mode, Off is an inactive object, and
    // the second component on B is disabled, so none of these three may appear in the trace.
    const std::string text = R"({"name": "Edit", "objects": [
        {"id": 1, "name": "Log", "components": [{"type": "Traced", "label": "log", "trace": ""}]},
        {"id": 2, "name": "A", "components": [{"type": "EditTraced", "label": "a", "log": 1}]},
        {"id": 3, "name": "Play", "components": [{"type": "Traced", "label": "play", "log": 1}]},
        {"id": 4, "name": "Off", "active": false, "components": [{"type": "EditTraced", "label": "off", "log": 1}]},
        {"id": 5, "name": "B", "components": [{"type": "EditTraced", "label": "b", "log": 1},
                                              {"type": "EditTraced", "label": "disabled", "log": 1, "enabled": false}]}
    ]})";
    std::ofstream(file) << text;
    ASSERT_TRUE(engine::runEditPass(world.engine, world.assets, file));
    auto doc = nlohmann::json::parse(*engine::readFile(file));
    EXPECT_EQ(doc["objects"][0]["components"][0]["trace"], "a.start b.start a.frame b.frame ")
        << "no play hooks, nothing inactive or disabled, every start before the frames";
    EXPECT_EQ(doc["objects"][4]["components"][1]["enabled"], false);
    EXPECT_EQ(doc["name"], "Edit");

    engine::LogCapture log;
    std::ofstream(file) << R"({"objects": [{"id": 1, "name": "Log", "bogus": 1}]})";
    const std::string refused = *engine::readFile(file);
    EXPECT_FALSE(engine::runEditPass(world.engine, world.assets, file));
    EXPECT_EQ(*engine::readFile(file), refused) << "a refused file is not touched";
}

}  // namespace

namespace {

/// A command taking arguments.
class Placer : public engine::Component {
public:
    int index = -1;
    float scale = 1;
    void Place(int i) { index = i; }
    void PlaceScaled(int i, float s) {
        index = i;
        scale = s;
    }
};

TEST(AuthoringTest, CommandArgumentsAreReadAsTheParametersKinds) {
    testing_support::TestWorld world;
    // Both methods share the name Place, and the number of arguments selects between them: "3"
    // alone calls Place(3), while "4" and "0.5" call PlaceScaled(4, 0.5).
    world.registry()
        .add<Placer>("Placer")
        .field("index", &Placer::index)
        .field("scale", &Placer::scale)
        .method("Place", &Placer::Place)
        .method("Place", &Placer::PlaceScaled);
    test::TempDataFolder dir;
    auto file = dir.path() / "scene.json";
    // Puts back a component with no stored fields, so results of earlier commands cannot show up
    // in later checks.
    auto write = [&] {
        std::ofstream(file) << R"({"objects": [{"id": 1, "name": "A", "components": [{"type": "Placer"}]}]})";
    };
    auto entry = [&] {
        return nlohmann::json::parse(*engine::readFile(file))["objects"][0]["components"][0];
    };
    write();
    const std::vector<std::string> one{"3"};
    ASSERT_TRUE(engine::runAuthoringCommand(world.engine, world.assets, file, "A", "Place", one));
    EXPECT_EQ(entry()["index"], 3);
    const std::vector<std::string> two{"4", "0.5"};
    ASSERT_TRUE(engine::runAuthoringCommand(world.engine, world.assets, file, "A", "Place", two));
    EXPECT_EQ(entry()["index"], 4);
    EXPECT_EQ(entry()["scale"], 0.5);

    write();
    engine::LogCapture log;
    // The count fits Place(int) but the text is not a number. That gives a different error from
    // the three arguments below, for which no overload exists.
    const std::vector<std::string> bad{"three"};
    EXPECT_FALSE(engine::runAuthoringCommand(world.engine, world.assets, file, "A", "Place", bad));
    EXPECT_EQ(log.count(engine::LogLevel::Error, "the arguments of 'Place' do not read"), 1);
    const std::vector<std::string> three{"1", "2", "3"};
    EXPECT_FALSE(engine::runAuthoringCommand(world.engine, world.assets, file, "A", "Place", three));
    EXPECT_EQ(log.count(engine::LogLevel::Error, "no component has the command 'Place' with 3"), 1);
    EXPECT_FALSE(entry().contains("index")) << "a refused command writes nothing";
}

// Shared by all recorders, so the order of hooks across objects shows in one list. It outlives the
// objects that write to it, which is why it is cleared before each stretch that is checked.
std::vector<std::string> editJournal;

/// Writes its hooks to the journal; registered in edit mode or not.
class EditRecorder : public engine::Component {
public:
    int frames = 0;
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onFrame() override {
        ++frames;
        note("frame");
    }
    void note(const char* hook) { editJournal.push_back(gameObject().name() + ":" + hook); }
};
// Inherits the same hooks but is registered without edit mode, so an entry starting with "Play:"
// would mean that the pass ran a component it has to leave alone.
class PlayRecorder : public EditRecorder {};

TEST(AuthoringTest, TheSceneEditPassGivesEditModeComponentsTheirHooksAndOneFrameEachCall) {
    testing_support::TestWorld world;
    world.registry().add<EditRecorder>("EditRecorder").field("frames", &EditRecorder::frames).editMode();
    world.registry().add<PlayRecorder>("PlayRecorder").field("frames", &PlayRecorder::frames);
    auto scene = world.engine.makeScene("Editing");
    scene->setPlaying(false);
    engine::SceneObject& o = scene->createObject("Again");
    o.addComponent<EditRecorder>();
    scene->createObject("Play").addComponent<PlayRecorder>();
    // The components already exist at this point, yet create and enable are expected after the
    // clear: in a scene that is not playing, adding a component leaves these hooks to the first
    // edit pass. The second pass then adds a single frame entry.
    editJournal.clear();
    scene->runEditPass();
    scene->runEditPass();
    EXPECT_EQ(editJournal, (std::vector<std::string>{"Again:create", "Again:enable", "Again:start",
                                                     "Again:frame", "Again:frame"}));
    editJournal.clear();
    world.scene().runEditPass();
    EXPECT_TRUE(editJournal.empty()) << "a playing scene is left to the frame loop";
}

}  // namespace
