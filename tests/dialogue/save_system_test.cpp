// The save system: saved-state components, the record serializer, slots in the data folder,
// the load order (after onStart) and bad saved games.
#include "dialogue/save_system.h"

#include <gtest/gtest.h>

#include <fstream>

#include "dialogue/runtime.h"
#include "dialogue/saved_state.h"
#include "engine/core/log.h"
#include "tests/support/temp_data_folder.h"
#include "tests/support/test_world.h"

namespace {

// What the test's saved-state component keeps.
struct KeeperData {
    int count = 0;
    std::string label;
    engine::Vec3 position;
};

}  // namespace

// Lists the members that go into the text form, by name. It has to specialize a template of the
// engine namespace, which is why the unnamed namespace is closed around it, and it has to stand
// before Keeper, whose methods use it.
template <>
struct engine::RecordSchema<KeeperData> {
    static auto fields() {
        return std::make_tuple(recordField("count", &KeeperData::count),
                               recordField("label", &KeeperData::label),
                               recordField("position", &KeeperData::position));
    }
};

namespace {

// Sets itself up in onStart, so a load that applied too early would be overwritten.
class Keeper : public dialogue::SavedState {
public:
    KeeperData data;
    std::vector<std::string> applied;
    void onStart() override {
        data.count = 1;
        data.label = "fresh";
    }
    std::string recordData() override { return dialogue::recordToText(data); }
    // The text is noted before it is parsed, so tests can count every call, even one whose text is
    // no record. On such text, the empty one included, data stays as it was.
    void applyData(const std::string& text) override {
        applied.push_back(text);
        if (auto d = dialogue::recordFromText<KeeperData>(text)) data = *d;
    }
};

// NPC has no key, so its key is made from its path, while Chest brings its own. Chest is also
// inactive, to show that saving and loading reach such objects.
constexpr const char* kRoom = R"({"name": "Room", "objects": [
    {"id": 1, "name": "Floor"},
    {"id": 2, "name": "NPC", "parent": 1, "components": [{"type": "Keeper"}]},
    {"id": 3, "name": "Chest", "active": false, "components": [{"type": "Keeper", "key": "chest"}]}]})";
constexpr const char* kHall = R"({"name": "Hall", "objects": [{"id": 1, "name": "Lamp"}]})";

class SaveSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The type must be registered before the room is loaded, because the scene file refers to
        // it by the name Keeper and sets its key member.
        world.registry().add<Keeper>("Keeper").field<std::string>("key", &Keeper::key);
        write(scenes / "room.json", kRoom);
        write(scenes / "hall.json", kHall);
        world.scenes.setBuildList(
            {(scenes / "room.json").string(), (scenes / "hall.json").string()});
        ASSERT_TRUE(runtime.loadDatabase("content/dialogue/demo.json"));
        ASSERT_TRUE(world.scenes.loadScene(0));
        world.frames(1);
    }
    static void write(const std::filesystem::path& p, const std::string& text) {
        std::ofstream(p) << text;
    }
    // Searches the current scene, inactive objects included, which Chest needs. Call it again
    // after a scene load, because a pointer from before belongs to the former scene.
    Keeper* keeper(const std::string& object) const {
        auto* o = world.engine.scene()->find(object, true);
        return o ? o->getComponent<Keeper>() : nullptr;
    }

    testing_support::TestWorld world;
    test::TempDataFolder scenes;
    test::TempDataFolder data;
    dialogue::Runtime runtime;
    dialogue::SaveSystem saves{world.engine, world.scenes, runtime,
                               engine::DataFolder::open(data.path())};
};

TEST_F(SaveSystemTest, KeysComeFromTheSceneOrFromThePathAndType) {
    EXPECT_EQ(keeper("NPC")->effectiveKey(), "Floor/NPC:Keeper");
    EXPECT_EQ(keeper("Chest")->effectiveKey(), "chest");
}

TEST_F(SaveSystemTest, ARoundTripRestoresVariablesQuestsAndStateAfterOnStart) {
    using dialogue::QuestState;
    // The values differ from the 1 and "fresh" of onStart, so a load that came too early would
    // show.
    keeper("NPC")->data = {7, "walking", {1.5f, -2, 0}};
    keeper("Chest")->data = {3, "open", {}};
    runtime.variables().setNumber("Pelk.Money", 120);
    runtime.variables().setText("Selection", "Variable['Hacked'] = true");  // data, never run
    runtime.variables().setBool("Custom.Flag", true);
    runtime.quests().setState("Fish Warehouse", QuestState::Active);
    runtime.quests().setEntryState("Fish Warehouse", 2, QuestState::Success);
    ASSERT_TRUE(saves.save("1", "Day 3"));
    EXPECT_TRUE(saves.exists("1"));
    EXPECT_TRUE(engine::fileExists(data / "save_1.json"));

    // Everything changes after the save, and another scene is showing.
    runtime.variables().setNumber("Pelk.Money", 5);
    runtime.variables().remove("Custom.Flag");
    // With one variable changed, one removed and this one added, the load has to restore a value,
    // bring one back and drop one.
    runtime.variables().setNumber("Later.Only", 1);
    runtime.quests().setState("Fish Warehouse", QuestState::Failure);
    // Hall has no keepers, so the states can return only once the load has brought Room back.
    ASSERT_TRUE(world.scenes.loadScene(1));
    world.frames(1);

    std::string loadedSlot;
    saves.loaded.addListener([&](const std::string& slot) { loadedSlot = slot; });
    // A load works in two steps: variables and quests are restored inside this call, and the scene
    // with its component states follows in later frames.
    ASSERT_TRUE(saves.load("1"));
    EXPECT_EQ(runtime.variables().number("Pelk.Money"), 120) << "dialogue state is back at once";
    EXPECT_FALSE(runtime.variables().exists("Later.Only"))
        << "a variable made after the save is gone";
    EXPECT_TRUE(runtime.variables().boolean("Custom.Flag"));
    EXPECT_EQ(runtime.variables().text("Selection"), "Variable['Hacked'] = true");
    EXPECT_FALSE(runtime.variables().exists("Hacked"));
    EXPECT_EQ(runtime.quests().state("Fish Warehouse"), QuestState::Active);
    EXPECT_EQ(runtime.quests().entryState("Fish Warehouse", 2), QuestState::Success);

    // Gives the scene load, onStart and the applying of the states time to run, in that order.
    world.frames(3);
    ASSERT_EQ(world.scenes.activeSceneName(), "Room");
    Keeper* npc = keeper("NPC");
    ASSERT_NE(npc, nullptr);
    EXPECT_EQ(npc->data.count, 7) << "the saved state overrides what onStart set up";
    EXPECT_EQ(npc->data.label, "walking");
    EXPECT_EQ(npc->data.position, (engine::Vec3{1.5f, -2, 0}));
    EXPECT_EQ(npc->applied.size(), 1u);
    EXPECT_EQ(keeper("Chest")->data.count, 3) << "components of inactive objects are restored too";
    EXPECT_EQ(loadedSlot, "1");
    EXPECT_FALSE(saves.applyPending());
    EXPECT_EQ(world.engine.scene()->find("[Saved game]", true), nullptr)
        << "the helper object is gone";

    auto slot = saves.read("1");
    ASSERT_TRUE(slot.ok()) << slot.error;
    EXPECT_EQ(slot.game->summary, "Day 3");
    EXPECT_EQ(slot.game->scene, "Room");
}

TEST_F(SaveSystemTest, AComponentWithoutAKeptTextGetsAnEmptyOne) {
    dialogue::SavedGame game = saves.record(*world.engine.scene());
    // The first state is the NPC's, as the checks below bear out; Chest keeps its own.
    game.states.erase(game.states.begin());  // forget the NPC's text
    ASSERT_TRUE(saves.apply(game));
    world.frames(3);
    ASSERT_NE(keeper("NPC"), nullptr);
    EXPECT_EQ(keeper("NPC")->applied, std::vector<std::string>{""});
    EXPECT_EQ(keeper("NPC")->data.count, 1) << "an empty text leaves what onStart set up";
}

TEST_F(SaveSystemTest, ABadOrMissingSavedGameIsAFailureAndChangesNothing) {
    ASSERT_TRUE(saves.save("good"));
    std::string good = *engine::readFile(data / "save_good.json");
    // Changes the first match in a good file and leaves the rest alone, so a row fails for its one
    // change. A text that isn't found fails the test, because an unchanged file would load and
    // prove nothing.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        size_t at = s.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? s : s.replace(at, from.size(), to);
    };
    struct Case {
        const char* name;
        std::string text;  // empty: no file at all
        const char* error;
    };
    // 1e309 is above the largest double, about 1.8e308, so parsing overflows, while 1e-400 is too
    // small and rounds to 0, which is no valid version. The rows that add "was" turn a string into
    // an object and let the new member take over the old string's text, so the file stays valid
    // JSON and fails on the type.
    const Case cases[] = {
        {"missing file", "", "does not exist"},
        {"not JSON", "{\"format\": \"adventure saved game\", ", "not valid JSON at byte"},
        {"cut short", good.substr(0, good.size() / 2), "not valid JSON"},
        {"a number beyond range", replaced("\"sceneIndex\": 0", "\"sceneIndex\": 1e309"),
         "not valid JSON (number overflow parsing '1e309')"},
        {"a negative number beyond range",
         replaced("\"sceneIndex\": 0", "\"sceneIndex\": -1e309"), "number overflow"},
        {"a number below range where a version belongs",
         replaced("\"version\": 1", "\"version\": 1e-400"), "version"},
        {"another format", replaced("adventure saved game", "something else"), "\"format\""},
        {"a newer version", replaced("\"version\": 1", "\"version\": 2"), "version 2"},
        {"an unknown member", replaced("\"summary\"", "\"script\": \"os.exit()\",\n\t\"summary\""),
         "unknown member 'script'"},
        {"a scene outside the build list", replaced("\"sceneIndex\": 0", "\"sceneIndex\": 9"),
         "scene index 9"},
        {"no scene", replaced("\"sceneIndex\": 0", "\"sceneIndex\": -1"), "sceneIndex"},
        {"a bad quest state", replaced("\"state\": \"active\"", "\"state\": 3"), "bad state 3"},
        {"a kept text that is no text",
         replaced("\"data\": \"{", "\"data\": {\"x\": 1}, \"was\": \"{"), "data"},
        {"a variable that is an object",
         replaced("\"value\": \"", "\"value\": {\"x\": 1}, \"was\": \""),
         "expected null, a bool, a number or a string"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Marker values, set after the good file was written and anew in each round. A load that
        // applied even a part before it failed could overwrite them, and the checks below would
        // see it.
        runtime.variables().setNumber("Pelk.Money", 77);
        runtime.quests().setState("Morning Walk", dialogue::QuestState::Success);
        keeper("NPC")->data.count = 42;
        // Clears the file of the previous row, which the row for a missing file would need if it
        // were moved from first place.
        engine::removeFile(data / "save_bad.json");
        if (!c.text.empty()) write(data / "save_bad.json", c.text);
        engine::LogCapture log;
        EXPECT_FALSE(saves.load("bad"));
        EXPECT_EQ(log.count(engine::LogLevel::Error, c.error), 1)
            << (log.lines().empty() ? "" : log.lines().back().text);
        EXPECT_FALSE(saves.applyPending());
        engine::Scene* before = world.engine.scene();
        // Three frames are what a good load gets in the round trip, so a scene load started by
        // mistake would show up here.
        world.frames(3);
        EXPECT_EQ(world.engine.scene(), before) << "no scene load";
        EXPECT_EQ(runtime.variables().number("Pelk.Money"), 77);
        EXPECT_EQ(runtime.quests().state("Morning Walk"), dialogue::QuestState::Success);
        EXPECT_EQ(keeper("NPC")->data.count, 42);
    }
}

TEST_F(SaveSystemTest, SlotNamesThatAreNotPlainFileNamesAreRefused) {
    // These cover an empty name, both kinds of slash, the parent folder, a leading dot and a
    // control character.
    for (const char* name : {"", "../escape", "a/b", "a\\b", ".hidden", "..", "x\n"}) {
        SCOPED_TRACE(name);
        engine::LogCapture log;
        EXPECT_FALSE(saves.save(name));
        EXPECT_FALSE(saves.load(name));
        EXPECT_FALSE(saves.remove(name));
        EXPECT_FALSE(saves.exists(name));
        // save, load and remove each have to log; exists may or may not, so the count is a lower
        // bound.
        EXPECT_GE(log.count(engine::LogLevel::Error, "not a plain file name"), 3);
    }
    EXPECT_TRUE(std::filesystem::is_empty(data.path()));
    EXPECT_FALSE(engine::fileExists(data.path().parent_path() / "save_../escape.json"));
}

TEST_F(SaveSystemTest, DuplicateKeysKeepTheFirstAndSayWhich) {
    // Gives Chest the very key that NPC gets from its path and type, so both want the same entry.
    keeper("Chest")->key = "Floor/NPC:Keeper";
    engine::LogCapture log;
    dialogue::SavedGame game = saves.record(*world.engine.scene());
    EXPECT_EQ(game.states.size(), 1u);
    EXPECT_EQ(log.count(engine::LogLevel::Error, "used by 'NPC' and 'Chest'"), 1);
}

TEST_F(SaveSystemTest, DeletingASlotRemovesItsFile) {
    ASSERT_TRUE(saves.save("2"));
    EXPECT_TRUE(saves.remove("2"));
    EXPECT_FALSE(saves.exists("2"));
    EXPECT_TRUE(saves.remove("2")) << "deleting an empty slot is fine";
    engine::LogCapture log;
    EXPECT_FALSE(saves.load("2"));
}

TEST_F(SaveSystemTest, TheRecordSerializerRoundTripsAndRejectsBadText) {
    KeeperData d{5, "text with \"quotes\"", {1, 2, 3}};
    auto back = dialogue::recordFromText<KeeperData>(dialogue::recordToText(d));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->count, 5);
    EXPECT_EQ(back->label, d.label);
    EXPECT_EQ(back->position, d.position);
    // In order: no text, no JSON, a list instead of an object, a wrong member type and an unknown
    // member. Each must also explain itself through error.
    for (const char* bad : {"", "nope", "[1]", "{\"count\": \"five\"}", "{\"extra\": 1}"}) {
        std::string error;
        EXPECT_FALSE(dialogue::recordFromText<KeeperData>(bad, &error)) << bad;
        EXPECT_FALSE(error.empty());
    }
    auto partial = dialogue::recordFromText<KeeperData>("{\"count\": 2}");
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->label, "") << "missing members keep their defaults";
}

}  // namespace
