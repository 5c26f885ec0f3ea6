/*
 * Checks how quests are listed, read and written, through the runtime and through Lua scripts that
 * act on the same quest data. A fresh runtime loads one small JSON database before each test, so a
 * change made in one test isn't seen by the next. Tests then change states and read them back at
 * once, with no frames in between. Entries are numbered from 1, and a wrong name or number logs a
 * warning and yields a neutral value instead of failing.
 */
#include <gtest/gtest.h>

#include "dialogue/runtime.h"
#include "engine/core/log.h"

namespace {

using dialogue::QuestState;
using dialogue::Runtime;

// Alpha and alpha differ only in case and must stay two quests. Entry text comes either per
// language or as one plain string, and the fields cover a whole number, a fraction and a text.
constexpr const char* kDatabase = R"({
  "quests": [
    {"name": "beta", "state": "active",
     "entries": [{"text": {"en": "First", "ru": "Первый"}, "state": "active"},
                 {"text": "Second", "state": "grantable"},
                 {"text": "Third", "state": "returnToNPC"}],
     "fields": {"Entry_1 Location": 6, "Entry_2 Location": 5.9, "Giver": "Pelk"}},
    {"name": "Alpha", "state": "active"},
    {"name": "alpha", "state": "success"},
    {"name": "Zed", "state": "active"},
    {"name": "Gone", "state": "abandoned"}
  ]
})";

class QuestTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(runtime.loadDatabaseText(kDatabase, "quests.json")); }
    Runtime runtime;
};

TEST_F(QuestTest, ListsInAStateAreSortedOrdinally) {
    auto& q = runtime.quests();
    // Ordinal: upper-case letters sort before lower-case ones.
    EXPECT_EQ(q.questsInState(QuestState::Active),
              (std::vector<std::string>{"Alpha", "Zed", "beta"}));
    // States are bit flags, so several can be joined into one mask; a quest is listed when its
    // state is among them.
    EXPECT_EQ(q.questsInState(static_cast<int>(QuestState::Success) |
                              static_cast<int>(QuestState::Abandoned)),
              (std::vector<std::string>{"Gone", "alpha"}));
    q.setState("Zed", QuestState::Failure);
    EXPECT_EQ(q.questsInState(QuestState::Active), (std::vector<std::string>{"Alpha", "beta"}));
}

TEST_F(QuestTest, StatesOfQuestsAndEntriesReadAndWrite) {
    auto& q = runtime.quests();
    EXPECT_EQ(q.state("beta"), QuestState::Active);
    EXPECT_EQ(q.entryCount("beta"), 3);
    EXPECT_EQ(q.entryState("beta", 1), QuestState::Active);
    EXPECT_EQ(q.entryState("beta", 3), QuestState::ReturnToNPC);
    q.setEntryState("beta", 3, QuestState::Success);
    EXPECT_EQ(q.entryState("beta", 3), QuestState::Success);
    EXPECT_EQ(q.entryState("beta", 2), QuestState::Grantable);
    EXPECT_EQ(static_cast<int>(q.state("Gone")), 16);
}

TEST_F(QuestTest, EntryTextFollowsTheCurrentLanguage) {
    EXPECT_EQ(runtime.questEntryText("beta", 1), "First");
    runtime.setLanguage("ru");
    EXPECT_EQ(runtime.questEntryText("beta", 1), "Первый");
    EXPECT_EQ(runtime.questEntryText("beta", 2), "Second");  // authored for every language
}

TEST_F(QuestTest, FieldsReadAsIntegerOrTextAndMissingReadsZero) {
    auto& q = runtime.quests();
    EXPECT_EQ(q.fieldInteger("beta", "Entry_1 Location"), 6);
    EXPECT_EQ(q.fieldInteger("beta", "Entry_2 Location"), 5);  // truncated
    EXPECT_EQ(q.fieldText("beta", "Entry_2 Location"), "5.9");
    EXPECT_EQ(q.fieldText("beta", "Giver"), "Pelk");
    engine::LogCapture log;
    EXPECT_EQ(q.fieldInteger("beta", "Entry_3 Location"), 0);
    EXPECT_FALSE(q.fieldExists("beta", "Entry_3 Location"));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(QuestTest, UnknownQuestsAndEntriesWarnAndChangeNothing) {
    auto& q = runtime.quests();
    engine::LogCapture log;
    EXPECT_EQ(q.state("Nope"), QuestState::Unassigned);
    q.setState("Nope", QuestState::Active);
    EXPECT_TRUE(q.questsInState(QuestState::Active) ==
                (std::vector<std::string>{"Alpha", "Zed", "beta"}));
    // beta has entries 1 to 3, so 0 lies just below the range and 4 just above it. Together they
    // give the two entry warnings; the three calls with Nope give the other three.
    EXPECT_EQ(q.entryState("beta", 0), QuestState::Unassigned);
    q.setEntryState("beta", 4, QuestState::Active);
    EXPECT_EQ(q.entryCount("Nope"), 0);
    EXPECT_EQ(log.count(engine::LogLevel::Warning, "Quest 'Nope' is not in the dialogue database"),
              3);
    EXPECT_EQ(log.count(engine::LogLevel::Warning, "Quest 'beta' has no entry"), 2);
}

TEST_F(QuestTest, LuaReadsAndWritesQuests) {
    auto& lua = runtime.lua();
    // A state may be given by name or by constant. A missing field reads as nil here, whereas
    // fieldInteger gives 0 for one.
    auto r = lua.runScript(R"(
        setQuestState("Alpha", "failure")
        setQuestEntryState("beta", 2, QuestState.Active)
        count = questEntryCount("beta")
        loc = questField("beta", "Entry_1 Location")
        missing = questField("beta", "Nope")
        state = questState("Zed")
        entry = questEntryState("beta", 3)
    )");
    ASSERT_TRUE(r.ok) << r.error;
    auto& q = runtime.quests();
    EXPECT_EQ(q.state("Alpha"), QuestState::Failure);
    EXPECT_EQ(q.entryState("beta", 2), QuestState::Active);
    EXPECT_EQ(lua.global("count").asInt(), 3);
    EXPECT_EQ(lua.global("loc").asInt(), 6);
    EXPECT_TRUE(lua.global("missing").isNil());
    // Lua sees a state as its number: 2 for active and 64 for returnToNPC.
    EXPECT_EQ(lua.global("state").asInt(), 2);
    EXPECT_EQ(lua.global("entry").asInt(), 64);

    // The number 3 is refused, and the quest keeps the failure set by the first script.
    auto bad = lua.runScript(R"(setQuestState("Alpha", 3))");
    EXPECT_FALSE(bad.ok);
    EXPECT_NE(bad.error.find("quest state"), std::string::npos) << bad.error;
    EXPECT_EQ(q.state("Alpha"), QuestState::Failure);
}

}  // namespace
