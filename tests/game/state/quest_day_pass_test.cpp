/*
 * Checks what a night's sleep does to quests and the day counter, and how active quest entries
 * become lines of a map list. Both parts load a quest database into the runtime and drive a scene
 * component that reads each entry's "Entry_N Location" field, with N counted from 1 and a missing
 * field read as 0. For sleep, the location decides which entries are resolved; for the list, it is
 * the index of the template to copy. The database goes in before the scene, so the components find
 * their quests when they run.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/ui/text.h"
#include "game/state/entry_active_map.h"
#include "game/state/quest_next_entry.h"
#include "tests/game/state/state_fixture.h"

namespace {

using dialogue::QuestState;
using engine::LogLevel;

/// Quests named so that sorting by name matters; fields give each entry's location.
const char* kQuests = R"({"defaultLanguage":"en","quests":[
  {"name":"Sleep","state":"active","entries":[
     {"text":"at six","state":"active"},
     {"text":"at five","state":"active"},
     {"text":"dropped at six","state":"abandoned"},
     {"text":"dropped, no location","state":"abandoned"},
     {"text":"offered at six","state":"grantable"},
     {"text":"report back","state":"returnToNPC"},
     {"text":"after the report","state":"active"},
     {"text":"report elsewhere","state":"returnToNPC"},
     {"text":"won","state":"success"}],
   "fields":{"Entry_1 Location":6,"Entry_2 Location":5,"Entry_3 Location":6,"Entry_5 Location":6,
             "Entry_6 Location":6,"Entry_7 Location":6,"Entry_8 Location":2,"Entry_9 Location":6}},
  {"name":"Idle","state":"unassigned","entries":[{"text":"not yet","state":"active"}],
   "fields":{"Entry_1 Location":6}},
  {"name":"Also","state":"active","entries":[{"text":"last one","state":"active"}],
   "fields":{"Entry_1 Location":6}}]})";

// Loads the quests and a one-component scene for every test. The check in the constructor is an
// EXPECT because the ASSERT macros return from the function, which a constructor does not allow.
class QuestDayPassTest : public state_test::StateTest {
protected:
    QuestDayPassTest() {
        EXPECT_TRUE(runtime.loadDatabaseText(kQuests, "quests"));
        world.loadJson(
            R"({"objects":[{"id":1,"name":"Bed","components":[{"type":"QuestNextEntry"}]}]})");
        pass = world.scene().find("Bed")->getComponent<game::QuestNextEntry>();
    }
    // Points into the loaded scene, which owns the component, so it is valid only as long as that
    // scene stays loaded.
    game::QuestNextEntry* pass = nullptr;
};

// In an active quest, entries at location 6 change by state: active to success, abandoned to
// failure, grantable to active. One in returnToNPC stays as it is and makes the whole quest
// succeed. Entry 2 at location 5, entry 4 without a location and entry 8 at location 2 are left
// alone.
TEST_F(QuestDayPassTest, SleepResolvesEntriesAtLocationSix) {
    pass->QuestSleepUpdate();
    auto& q = runtime.quests();
    struct Case {
        const char* quest;
        int entry;
        QuestState expected;
    } cases[] = {
        {"Sleep", 1, QuestState::Success},     {"Sleep", 2, QuestState::Active},
        {"Sleep", 3, QuestState::Failure},     {"Sleep", 4, QuestState::Abandoned},
        {"Sleep", 5, QuestState::Active},       // made active, not resolved again in the same pass
        {"Sleep", 6, QuestState::ReturnToNPC},  // the entry stays; the quest succeeds
        {"Sleep", 7, QuestState::Success},      // later entries still resolved
        {"Sleep", 8, QuestState::ReturnToNPC}, {"Sleep", 9, QuestState::Success},
        {"Idle", 1, QuestState::Active},   // the quest is not active
        {"Also", 1, QuestState::Success},  // the last entry of a quest
    };
    for (const Case& c : cases)
        EXPECT_EQ(q.entryState(c.quest, c.entry), c.expected) << c.quest << " entry " << c.entry;
    // The quest turns to success at entry 6, yet entries 7 and 9 are still resolved, so its state
    // must not be tested again between entries.
    EXPECT_EQ(q.state("Sleep"), QuestState::Success);
    EXPECT_EQ(q.state("Idle"), QuestState::Unassigned);
    EXPECT_EQ(log.count(LogLevel::Warning), 0) << "a missing location reads 0 silently";
}

TEST_F(QuestDayPassTest, WeekCounterWrapsAfterSeven) {
    struct Case {
        const char* name;
        // An empty optional stands for a variable that does not exist, which is different from one
        // holding 0.
        std::optional<dialogue::Value> day;
        // The day after the call, while the logged text carries the day before it: 3 logs "3 day"
        // and stores 4. Only 7 itself wraps to 1; 8 goes on to 9, and INT_MAX stays where it is
        // because adding 1 would overflow.
        int expected;
        const char* logged;
    } cases[] = {
        {"unset", std::nullopt, 1, "0 day"},
        {"mid-week", dialogue::Value(3), 4, "3 day"},
        {"end of the week", dialogue::Value(7), 1, "7 day"},
        {"a fraction is truncated", dialogue::Value(6.9), 7, "6 day"},
        {"past the week", dialogue::Value(8), 9, "8 day"},
        {"largest integer does not overflow", dialogue::Value(INT_MAX), INT_MAX, "2147483647 day"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The variables outlive each round, so the unset case has to remove the day explicitly.
        if (c.day)
            runtime.variables().set("System.Day", *c.day);
        else
            runtime.variables().remove("System.Day");
        log.clear();
        pass->NextDay();
        EXPECT_EQ(runtime.variables().get("System.Day"), dialogue::Value(c.expected));
        // Reads the day through Lua as well, since quest conditions see it from there; both views
        // must agree on the number.
        EXPECT_EQ(runtime.lua()
                      .evaluateCondition("Variable['System.Day'] == " + std::to_string(c.expected))
                      .value,
                  true);
        // Stops the test if the count is wrong, since the next line indexes the first entry.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].text, c.logged);
    }
}

/// The map list: templates under "List" on a canvas: T0 is a row whose child "Label" carries
/// the text, T1 carries a text itself, T2 is an image without one, slot 3 is empty.
const char* kMapQuests = R"({"defaultLanguage":"en","quests":[
  {"name":"Beta","state":"active","entries":[
     {"text":"Go home","state":"active"},
     {"text":"Buy bread","state":"active"},
     {"text":"Done thing","state":"success"},
     {"text":"Later","state":"unassigned"},
     {"text":"Far away","state":"active"},
     {"text":"No text there","state":"active"},
     {"text":"Nowhere","state":"active"},
     {"text":"","state":"active"},
     {"text":"Walk","state":"active"}],
   "fields":{"Entry_1 Location":1,"Entry_2 Location":1,"Entry_3 Location":0,"Entry_5 Location":9,
             "Entry_6 Location":2,"Entry_7 Location":3,"Entry_8 Location":0}},
  {"name":"Alpha","state":"unassigned","entries":[{"text":"Hidden","state":"active"}]},
  {"name":"Gamma","state":"active","entries":[{"text":"Negative","state":"active"}],
   "fields":{"Entry_1 Location":-1}}]})";

// The list has four slots counting the null one, so locations 0 to 3 are in range: 0 copies T0, 1
// copies T1, 2 finds no text to fill and 3 finds no template.
const char* kMapScene = R"({"objects":[
    {"id":9,"name":"Canvas","components":[{"type":"Canvas"}]},
    {"id":10,"name":"List","parent":9,"components":[{"type":"RectBox"}]},
    {"id":11,"name":"T0","parent":10,"components":[{"type":"RectBox"},{"type":"Image"}]},
    {"id":14,"name":"Label","parent":11,"components":[{"type":"Text","text":"template"}]},
    {"id":12,"name":"T1","parent":10,"components":[{"type":"Text","text":"template"}]},
    {"id":13,"name":"T2","parent":10,"components":[{"type":"Image"}]},
    {"id":20,"name":"Map","components":[{"type":"EntryActiveMap","EntryTemplates":[11,12,13,null]}]}]})";

class MapListTest : public state_test::StateTest {
protected:
    /// The children of "List" in order: a template as "T0(off)", a copy by its text "-Walk(on)".
    std::string listing() {
        std::string s;
        // Child order is part of the result, because each copy belongs directly after its
        // template.
        for (auto* t : world.scene().find("List")->transform().children()) {
            auto& o = t->gameObject();
            auto* text = o.getComponentInChildren<engine::Text>(true);
            // Templates still carry the text "template" or have none, so they are listed by object
            // name; a copy has had its text replaced and shows that instead.
            std::string label = text && text->text != "template" ? text->text : o.name();
            s += (s.empty() ? "" : " ") + label + (o.activeSelf() ? "(on)" : "(off)");
        }
        return s;
    }
    game::EntryActiveMap& map() {
        return *world.scene().find("Map")->getComponent<game::EntryActiveMap>();
    }
};

// Covers placement and every reason to leave an entry out. Entries 1 and 2 both copy T1, and each
// copy goes right behind the template, so the later "Buy bread" stands before "Go home". "Walk"
// has no location, reads 0 and lands after T0.
TEST_F(MapListTest, ListsEveryActiveEntryAfterItsPlace) {
    ASSERT_TRUE(runtime.loadDatabaseText(kMapQuests, "map quests"));
    world.loadJson(kMapScene);
    EXPECT_EQ(listing(), "T0(on) T1(on) T2(on)") << "nothing before the first frame";
    world.frames(1);
    // The templates are switched off by the same pass, including T2, which got no copy.
    EXPECT_EQ(listing(), "T0(off) -Walk(on) T1(off) -Buy bread(on) -Go home(on) T2(off)");
    // The row's copy has its own label child; the template's label is untouched.
    auto& rowCopy = world.scene().find("List")->transform().children()[1]->gameObject();
    // Child 1 of the list is the "Walk" copy, right behind T0. The count is asserted first because
    // the next line takes its only child.
    ASSERT_EQ(rowCopy.transform().children().size(), 1u);
    auto& label = rowCopy.transform().children()[0]->gameObject();
    EXPECT_EQ(label.name(), "Label");
    EXPECT_EQ(label.getComponent<engine::Text>()->text, "-Walk");
    auto& original = world.scene().find("T0", true)->transform().children()[0]->gameObject();
    EXPECT_EQ(original.getComponent<engine::Text>()->text, "template");

    EXPECT_TRUE(
        log.contains(LogLevel::Info, "Quest: Beta, Entry: 1, TemplateIndex: 1, ArrayLength: 4"));
    EXPECT_TRUE(
        log.contains(LogLevel::Info, "Quest: Beta, Entry: 9, TemplateIndex: 0, ArrayLength: 4"));
    // Location 9 is beyond the four slots, so the entry is reported and dropped while later
    // entries are still handled. The message is matched literally, so its text here and in the
    // component must change together.
    EXPECT_TRUE(log.contains(
        LogLevel::Error,
        "EntryActiveMap: Некорректный templateIndex=9 для Entry=5, Quest=Beta. Проверь поле "
        "'Location' в Lua."));
    EXPECT_TRUE(log.contains(
        LogLevel::Error,
        "EntryActiveMap: Некорректный templateIndex=-1 для Entry=1, Quest=Gamma. Проверь поле "
        "'Location' в Lua."));
    EXPECT_TRUE(log.contains(LogLevel::Error, "Шаблонный объект не содержит компонента Text."));
    EXPECT_TRUE(
        log.contains(LogLevel::Info, "Quest: Beta, Entry: 7, TemplateIndex: 3, ArrayLength: 4"));
    EXPECT_TRUE(log.contains(LogLevel::Warning,
                             "EntryActiveMap on 'Map': template slot 3 is empty; entry 7 of quest "
                             "'Beta' is left off the list"));
    // Six entries of Beta (1, 2, 5, 6, 7, 9) and one of Gamma. Entries with a bad location are
    // logged before they are rejected; those with an empty text, or not active, are skipped
    // earlier.
    EXPECT_EQ(log.count(LogLevel::Info, "Quest: "), 7) << "skipped entries are not logged";

    map().Strating();  // a copy exists: never doubled
    EXPECT_EQ(listing(), "T0(off) -Walk(on) T1(off) -Buy bread(on) -Go home(on) T2(off)");
}

// The guard against doubling depends on a copy having been added, not on the list having been
// built: the empty first pass leaves the next call free to try again.
TEST_F(MapListTest, StratingBuildsAgainUntilACopyIsAdded) {
    ASSERT_TRUE(runtime.loadDatabaseText(kMapQuests, "map quests"));
    // Set before the first frame, which builds the list; Alpha is unassigned in the database
    // already, so no quest is active by then.
    runtime.quests().setState("Beta", QuestState::Unassigned);
    runtime.quests().setState("Gamma", QuestState::Unassigned);
    world.loadJson(kMapScene);
    world.frames(1);
    EXPECT_EQ(listing(), "T0(off) T1(off) T2(off)");
    runtime.quests().setState("Alpha", QuestState::Active);
    map().Strating();
    EXPECT_EQ(listing(), "T0(off) -Hidden(on) T1(off) T2(off)") << "a missing location reads 0";
    // Beta now has entries to show, but Alpha's copy exists, so this call adds nothing.
    runtime.quests().setState("Beta", QuestState::Active);
    map().Strating();
    EXPECT_EQ(listing(), "T0(off) -Hidden(on) T1(off) T2(off)");
}

}  // namespace
