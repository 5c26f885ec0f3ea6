// The NPC saver inside saved games: the record's fields and log lines, unique keys, a patrol
// saved mid-path and in a pause and loaded into a fresh scene, and records that do not fit.
#include "game/world/npc_saver.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "dialogue/save_system.h"
#include "game/world/npc_mover.h"
#include "tests/game/doors/doors_fixture.h"
#include "tests/support/temp_data_folder.h"

namespace doors_test {
namespace {

using engine::LogLevel;
using engine::Vec3;

// The guard patrols (0,0) → (2,0) (pause 0.5 s) → (2,2) and back, in its container's space; the
// cook has no visible child.
constexpr const char* kTown = R"({"name": "Town", "objects": [
    {"id": 1, "name": "Floor 1"},
    {"id": 2, "name": "Floor 2", "position": [50, 0, 0]},
    {"id": 3, "name": "Guard", "parent": 1, "position": [1, 0, 0], "components": [
        {"type": "NPCMover", "Hero": 4, "Loop": true, "MovementSpeed": 1, "PathElements": [
            {"PathElementPosition": [0, 0, 0]},
            {"PathElementPosition": [2, 0, 0], "Wait": 0.5},
            {"PathElementPosition": [2, 2, 0]}]},
        {"type": "NPCSaver"}]},
    {"id": 4, "name": "Guard body", "tag": "NPC", "parent": 3, "components": [{"type": "CharMove"}]},
    {"id": 5, "name": "Cook", "parent": 1, "position": [5, 0, 0], "components": [
        {"type": "NPCMover", "_moving": false}, {"type": "NPCSaver", "key": "cook"}]}]})";

// Runs the savers through the real save system. The scene comes from a file in the build list
// because a load has to build it afresh; the object pointers below are valid for one loaded scene
// only.
class NPCSaverTest : public DoorsTest {
public:
    // Writes the scene file first, then loads it as entry 0 of the build list. One step runs
    // before bind() looks the objects up.
    NPCSaverTest() {
        std::ofstream(files / "town.json") << kTown;
        world.scenes.setBuildList({(files / "town.json").string()});
        EXPECT_TRUE(world.scenes.loadScene(0));
        steps(1);
        bind();
    }
    // Must be called again after every load: the fresh scene has new objects, and the old pointers
    // refer to the ones it replaced.
    void bind() {
        guard = world.engine.scene()->find("Guard");
        body = world.engine.scene()->find("Guard body");
        mover = guard->getComponent<game::NPCMover>();
    }
    /// Loads the slot and runs frames until the kept texts were applied.
    void loadSlot() {
        bool applied = false;
        auto id = saves.loaded.addListener([&](const std::string&) { applied = true; });
        ASSERT_TRUE(saves.load("1"));
        // The limit of ten frames turns a load that never reports back into a failure instead of
        // an endless loop.
        for (int i = 0; i < 10 && !applied; ++i) steps(1);
        // The listener writes to a local variable, so it is taken off before that variable goes
        // out of scope.
        saves.loaded.removeListener(id);
        ASSERT_TRUE(applied);
        bind();
    }
    // Reads the stored slot without loading it into the game. A slot that can't be read fails the
    // test; a missing key gives an empty string, which the callers' JSON parse then rejects. The
    // text is copied because the pointer leads into the local slot.
    std::string keptText(const std::string& key) {
        auto slot = saves.read("1");
        EXPECT_TRUE(slot.ok()) << slot.error;
        const std::string* text = slot.ok() ? slot.game->text(key) : nullptr;
        return text ? *text : std::string();
    }

    test::TempDataFolder files;
    // Has to stand before the save system, which opens this folder while the members are being
    // initialized in order of declaration.
    test::TempDataFolder data;
    dialogue::SaveSystem saves{world.engine, world.scenes, runtime,
                               engine::DataFolder::open(data.path())};
    engine::SceneObject* guard = nullptr;
    engine::SceneObject* body = nullptr;
    game::NPCMover* mover = nullptr;
};

TEST_F(NPCSaverTest, TheRecordHoldsExactlyTheFiveFieldsUnderAKeyOfItsOwn) {
    // Thirty steps of 0.02 s at speed 1 bring the guard's body about 0.6 along the 2 units to
    // point 1, so the target index is 1 and no pause has begun.
    steps(30);
    engine::LogCapture lines;
    ASSERT_TRUE(saves.save("1"));
    // One line for each of the two savers, the guard's and the cook's. The cook's missing child is
    // reported as an error but doesn't keep its record from being saved.
    EXPECT_EQ(lines.count(LogLevel::Info, "[NPCSaver] Saved data: NPCSaver.Data"), 2);
    EXPECT_EQ(lines.count(LogLevel::Error, "дочерний объект"), 1) << "the cook has no child";

    // The guard has no key in the scene data, so its key is built from the parent's name and its
    // own.
    auto record = nlohmann::json::parse(keptText("NPCSaver:Floor 1/Guard"));
    // Comparing whole sets catches an extra field as well as a missing one.
    std::set<std::string> names;
    for (auto& [name, _] : record.items()) names.insert(name);
    EXPECT_EQ(names, (std::set<std::string>{"IndexTarget", "ParentObject", "positionFix",
                                            "positionFixChild", "move"}));
    EXPECT_EQ(record["IndexTarget"], 1);
    EXPECT_EQ(record["ParentObject"], "Floor 1");
    EXPECT_EQ(record["move"], true);
    // The cook is stored under the key given in its scene data. Without a child the child position
    // falls back to zeros, and its move value is false because the scene sets _moving to false.
    auto cook = nlohmann::json::parse(keptText("cook"));
    EXPECT_EQ(cook["positionFixChild"], nlohmann::json::array({0, 0, 0}));
    EXPECT_EQ(cook["move"], false);
}

TEST_F(NPCSaverTest, APatrolSavedMidPathGoesOnFromTheSamePointAfterALoad) {
    steps(30);  // on its way from point 0 to point 1
    // A floor change: the container now hangs under floor 2 and the key stays the same.
    guard->transform().setParent(&world.engine.scene()->find("Floor 2")->transform(), false);
    // The z of 0.5 is there to be lost: after the load the container's z is expected to be 0 while
    // x and y return.
    guard->transform().setLocalPosition({1, 0, 0.5f});
    ASSERT_TRUE(saves.save("1"));
    // The body's position is taken in the container's space, the space the path points use too, so
    // the change of floor doesn't disturb the comparison.
    const Vec3 savedChild = body->transform().localPosition();
    // These bounds make sure the save really fell between points 0 and 1 and not at either end,
    // where a pause or a turn would blur the comparison.
    ASSERT_GT(savedChild.x, 0.3f);
    ASSERT_LT(savedChild.x, 1.9f);
    // The walk that was never interrupted serves as the yardstick. Entry 0 is the position one
    // step after the save, entry 39 the position after forty.
    std::vector<Vec3> reference;
    for (int i = 0; i < 40; ++i) {
        steps(1);
        reference.push_back(body->transform().localPosition());
    }

    engine::LogCapture lines;
    int appliedAt = -1;
    // Notes the frame in which the record was applied. loadSlot() may step past that moment, and
    // the body already walks during those frames, so they have to be counted.
    saves.loaded.addListener([&](const std::string&) { appliedAt = world.time().frameCount; });
    loadSlot();
    EXPECT_EQ(lines.count(LogLevel::Info, "[NPCSaver] ApplyData called with: {\"IndexTarget\":1,"),
              1);
    // The fresh scene places the guard under Floor 1, so this parent can only come from the
    // record. The record was found at all because its key still names Floor 1.
    EXPECT_EQ(guard->parent()->name(), "Floor 2");
    EXPECT_EQ(guard->transform().localPosition(), Vec3(1, 0, 0)) << "z comes back as 0";
    EXPECT_EQ(mover->TargetPositionIndex, 1);
    EXPECT_TRUE(mover->_moving);
    const int walked = world.time().frameCount - appliedAt;
    ASSERT_GE(walked, 0);
    // One step covers 0.02 (speed 1 times 0.02 s). The allowance is the steps walked since the
    // record was applied, plus two to spare.
    EXPECT_NEAR(body->transform().localPosition().x, savedChild.x, 0.02f * (walked + 2));
    // Starts at the entry matching the steps already walked, so both walks are compared at nearly
    // the same age. The tolerance of 0.061 is three steps of 0.02 and a little for rounding.
    for (int i = walked; i < 40; ++i) {
        // The restored index takes effect at the end of the first walking step, so the walk may
        // trail its first run by a step or two.
        EXPECT_NEAR(body->transform().localPosition().x, reference[size_t(i)].x, 0.061f)
            << "step " << i;
        EXPECT_NEAR(body->transform().localPosition().y, reference[size_t(i)].y, 0.061f)
            << "step " << i;
        steps(1);
    }
    // Together with the loop that is 140 steps, or 2.8 s, since the record was applied. From x
    // near 0.6 the body needs about 1.4 s to reach point 1 and 0.5 s for the pause, which leaves
    // about 0.9 s of walking toward point 2.
    steps(100);
    EXPECT_NEAR(body->transform().localPosition().x, 2, 1e-4f);
    EXPECT_GT(body->transform().localPosition().y, 0.1f)
        << "past point 1 and its pause, toward point 2";
}

// During a pause the mover's _moving is false. Stored as it is, that would leave the guard
// standing for good after a load, so the record has to say true.
TEST_F(NPCSaverTest, APatrolSavedInAPauseWalksOnAfterALoad) {
    // Point 1 is about 2 s away, or 100 steps; 300 is a generous limit that still ends the loop if
    // no pause ever comes.
    for (int i = 0; i < 300 && !mover->waiting(); ++i) steps(1);
    ASSERT_TRUE(mover->waiting()) << "pausing at point 1";
    ASSERT_FALSE(mover->_moving);
    ASSERT_TRUE(saves.save("1"));
    EXPECT_EQ(nlohmann::json::parse(keptText("NPCSaver:Floor 1/Guard"))["move"], true)
        << "a pause is kept as walking";
    // The target right when the kept text is applied, before any step of the loaded scene.
    bool targetIsRestoredPoint = false;
    auto id = saves.loaded.addListener([&](const std::string&) {
        // Looked up afresh because the fixture's guard and mover are not renewed until bind()
        // runs, which is after this event.
        engine::SceneObject* g = world.engine.scene()->find("Guard");
        auto* m = g->getComponent<game::NPCMover>();
        // The path point (2, 2) is in the container's space and is turned into world space to
        // match positionTarget(). Only x and y are compared.
        targetIsRestoredPoint =
            engine::approxEqual(m->positionTarget().xy(), g->transform().transformPoint({2, 2, 0}).xy());
    });
    loadSlot();
    saves.loaded.removeListener(id);
    EXPECT_TRUE(targetIsRestoredPoint)
        << "the restored index is the target at once, not the point the fresh scene started with";
    EXPECT_TRUE(mover->_moving);
    // While the guard waits at point 1 the index already names the next point, so 2 is what was
    // saved and what comes back.
    EXPECT_EQ(mover->TargetPositionIndex, 2);
    // Forty steps are 0.8 s, enough for y to come near 0.8. If the load had begun the 0.5 s pause
    // again, y would reach only about 0.3 and miss the limit of 0.5 below.
    steps(40);
    EXPECT_NEAR(body->transform().localPosition().x, 2, 0.05f);
    EXPECT_GT(body->transform().localPosition().y, 0.5f) << "walking on toward point 2";
}

// Feeds record texts straight to one saver on objects built by hand, with no save system or scene
// file, so each field of a record can be checked by itself.
class NPCSaverRecordTest : public DoorsTest {
public:
    NPCSaverRecordTest() {
        floor = &object("Floor", {10, 0, 0});
        other = &object("Other floor", {-10, 5, 0});
        container = &object("Npc", {12, 1, 0}, floor);
        child = &object("Npc body", {12, 1, 0}, container);
        mover = container->addComponent<game::NPCMover>();
        saver = container->addComponent<game::NPCSaver>();
    }
    engine::SceneObject *floor = nullptr, *other = nullptr, *container = nullptr, *child = nullptr;
    game::NPCMover* mover = nullptr;
    game::NPCSaver* saver = nullptr;
};

TEST_F(NPCSaverRecordTest, ApplyRestoresWhatItCanAndSaysWhatItCannot) {
    struct Case {
        const char* name;
        const char* text;
        // An empty string stands for the top level, where the container has no parent.
        const char* parent;  // expected afterwards
        Vec3 position;       // of the container, local
        Vec3 childPosition;
        int index;
        bool moving;
        // Null means that no warning from the saver may appear; otherwise exactly one line must
        // contain this text.
        const char* warning;
    };
    // Each case starts under Floor at (2, 1, 0) with index 5 and walking, so these values in an
    // expectation mean the record left that part alone. With an unknown parent the position is
    // skipped too, since it only makes sense in that parent's space. A record without a move field
    // stops the mover, as the case with its own name shows, while empty or unreadable text changes
    // nothing.
    const Case cases[] = {
        {"a full record",
         R"({"IndexTarget":2,"ParentObject":"Other floor","positionFix":[3,4,5],
          "positionFixChild":[0.5,0,0],"move":false})",
         "Other floor",
         {3, 4, 0},
         {0.5f, 0, 0},
         2,
         false,
         nullptr},
        {"a parent that no longer exists: index, child and move still apply",
         R"({"IndexTarget":1,"ParentObject":"Gone","positionFix":[3,4,5],"positionFixChild":[0.5,0,0],"move":false})",
         "Floor",
         {2, 1, 0},
         {0.5f, 0, 0},
         1,
         false,
         "no active object named 'Gone'"},
        {"its own name is no parent",
         R"({"IndexTarget":1,"ParentObject":"Npc","positionFix":[3,4,5]})",
         "Floor",
         {2, 1, 0},
         {0, 0, 0},
         1,
         false,
         "no active object named 'Npc'"},
        {"no parent: the top level",
         R"({"IndexTarget":0,"ParentObject":"","positionFix":[7,8,9],"move":true})",
         "",
         {7, 8, 0},
         {0, 0, 0},
         0,
         true,
         nullptr},
        {"empty text", "", "Floor", {2, 1, 0}, {0, 0, 0}, 5, true, nullptr},
        {"not a record", "{broken", "Floor", {2, 1, 0}, {0, 0, 0}, 5, true, "not valid JSON"},
        {"a number beyond range", R"({"IndexTarget":1e309})", "Floor", {2, 1, 0}, {0, 0, 0}, 5,
         true, "not valid JSON"},
        {"a field of the wrong type",
         R"({"IndexTarget":"two"})",
         "Floor",
         {2, 1, 0},
         {0, 0, 0},
         5,
         true,
         "IndexTarget"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one container, so everything a record can change is put back before the
        // next text is applied.
        container->transform().setParent(&floor->transform(), false);
        container->transform().setLocalPosition({2, 1, 0});
        child->transform().setLocalPosition({0, 0, 0});
        // No record in the table holds a 5, so an index that was not applied can't be mistaken for
        // one that was.
        mover->TargetPositionIndex = 5;
        mover->_moving = true;
        engine::LogCapture lines;
        saver->applyData(c.text);
        // The line is expected for every text, even an empty or broken one, so the log shows what
        // arrived before it is parsed.
        EXPECT_EQ(
            lines.count(LogLevel::Info, std::string("[NPCSaver] ApplyData called with: ") + c.text),
            1);
        EXPECT_EQ(container->parent() ? container->parent()->name() : std::string(), c.parent);
        EXPECT_EQ(container->transform().localPosition(), c.position);
        EXPECT_EQ(child->transform().localPosition(), c.childPosition);
        EXPECT_EQ(mover->TargetPositionIndex, c.index);
        EXPECT_EQ(mover->_moving, c.moving);
        EXPECT_EQ(lines.count(LogLevel::Warning, c.warning ? c.warning : "[NPCSaver]"),
                  c.warning ? 1 : 0);
    }
}

// Covers both directions without a child: the record is still complete, and applying it restores
// the rest with a single warning.
TEST_F(NPCSaverRecordTest, WithoutAChildTheRecordKeepsZeroAndApplySkipsOnlyThat) {
    child->transform().setParent(nullptr, true);
    // The z of 3 separates saving from applying: the record keeps it, and applyData() sets z to 0.
    container->transform().setLocalPosition({2, 1, 3});
    mover->TargetPositionIndex = 1;
    const std::string text = saver->recordData();
    EXPECT_EQ(log.count(LogLevel::Error,
                        "[NPCSaver] Объект, его трансформ или дочерний объект отсутствует: 'Npc'"),
              1);
    EXPECT_EQ(
        nlohmann::json::parse(text),
        nlohmann::json::parse(R"({"IndexTarget":1,"ParentObject":"Floor","positionFix":[2,1,3],
                                        "positionFixChild":[0,0,0],"move":true})"));
    // Parent and index are moved away from the recorded values so that their return proves the
    // record was applied.
    container->transform().setParent(&other->transform(), false);
    mover->TargetPositionIndex = 0;
    saver->applyData(text);
    EXPECT_EQ(container->parent(), floor);
    EXPECT_EQ(container->transform().localPosition(), Vec3(2, 1, 0));
    EXPECT_EQ(mover->TargetPositionIndex, 1);
    EXPECT_EQ(log.count(LogLevel::Warning, "'Npc' has no child"), 1);
}

// Saved texts are filed by key, so two savers with one key would overwrite each other. A second
// saver on the same path therefore gets a number: "Floor/Npc" and then "Floor/Npc #2".
TEST_F(DoorsTest, EachNPCSaverHasAKeyOfItsOwnThatReParentingKeeps) {
    engine::SceneObject& floor = object("Floor");
    engine::SceneObject& a = object("Npc", {}, &floor);
    engine::SceneObject& b = object("Npc", {}, &floor);
    a.addComponent<game::NPCMover>();
    b.addComponent<game::NPCMover>();
    auto* sa = a.addComponent<game::NPCSaver>();
    auto* sb = b.addComponent<game::NPCSaver>();
    EXPECT_EQ(sa->effectiveKey(), "NPCSaver:Floor/Npc");
    EXPECT_EQ(sb->effectiveKey(), "NPCSaver:Floor/Npc #2");
    // At the top level the path would no longer contain Floor. The unchanged key shows that it
    // isn't rebuilt from the current parent, which lets saves from before a move still be found.
    a.transform().setParent(nullptr);
    EXPECT_EQ(sa->effectiveKey(), "NPCSaver:Floor/Npc");

    engine::SceneObject& c = object("Keyed");
    c.addComponent<game::NPCMover>();
    engine::SceneObject& inactive = object("Later");
    // The object stays inactive until the key is set, so the saver becomes active with its key in
    // place, as one read from scene data would.
    inactive.setActive(false);
    inactive.addComponent<game::NPCMover>();
    auto* keyed = inactive.addComponent<game::NPCSaver>();
    keyed->key = "from the scene";
    inactive.setActive(true);
    EXPECT_EQ(keyed->effectiveKey(), "from the scene") << "a scene key is kept";
}

}  // namespace
}  // namespace doors_test
