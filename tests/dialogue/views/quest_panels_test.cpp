// The quest log window and the quest tracker drawn as rows over the UI toolkit.
#include "dialogue/views/quest_panels.h"

#include <gtest/gtest.h>

#include "dialogue/quest_log_window.h"
#include "dialogue/quest_tracker.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "view_fixture.h"

namespace {

using dialogue::QuestLogItem;
using dialogue::QuestState;

// The quests cover the cases the panels tell apart: fish has a finished, an active and an
// unassigned entry, walk has no title, and lost has failed and so belongs to the completed list.
constexpr const char* kQuests = R"({"defaultLanguage": "en", "quests": [
  {"name": "fish", "title": "Fish Warehouse", "description": "Pelk pays per order.", "state": "active",
   "entries": [{"text": "Talk to Pelk", "state": "success"}, {"text": "Fill an order", "state": "active"},
               {"text": "Get paid", "state": "unassigned"}]},
  {"name": "walk", "state": "active", "entries": [{"text": "Walk to the pier", "state": "active"}]},
  {"name": "lost", "title": "Lost Ring", "state": "failure",
   "entries": [{"text": "Find the ring", "state": "failure"}]}]})";

// The journal: a window with a heading per list, a row template with a QuestRow, and an empty
// notice; the tracker: plain rows made under its own object.
constexpr const char* kScene = R"({"objects": [
  {"id": 1, "name": "Canvas", "components": [{"type": "Canvas"}]},
  {"id": 2, "name": "Journal", "parent": 1, "active": false, "components": [
    {"type": "RectBox", "sizeDelta": [300, 280]}]},
  {"id": 3, "name": "Quest", "parent": 2, "active": false, "components": [
    {"type": "RectBox", "anchoredPosition": [0, 100], "sizeDelta": [280, 80]},
    {"type": "QuestRow", "title": {"object": 4}, "description": {"object": 5}, "entries": {"object": 6}}]},
  {"id": 4, "name": "Title", "parent": 3, "components": [{"type": "RectBox"}, {"type": "Text"}]},
  {"id": 5, "name": "Description", "parent": 3, "components": [{"type": "RectBox"}, {"type": "Text"}]},
  {"id": 6, "name": "Entries", "parent": 3, "components": [{"type": "RectBox"}, {"type": "Text"}]},
  {"id": 7, "name": "Nothing", "parent": 2, "active": false, "components": [{"type": "RectBox"}]},
  {"id": 8, "name": "Active Heading", "parent": 2, "components": [{"type": "RectBox"}]},
  {"id": 9, "name": "Completed Heading", "parent": 2, "components": [{"type": "RectBox"}]},
  {"id": 10, "name": "Quest UI", "components": [
    {"type": "QuestLogWindow"},
    {"type": "QuestLogPanel", "panel": 2, "questTemplate": 3, "emptyNotice": 7,
     "activeHeading": 8, "completedHeading": 9}]},
  {"id": 11, "name": "Tracker", "parent": 1, "components": [
    {"type": "RectBox", "sizeDelta": [200, 200]},
    {"type": "QuestTracker"}, {"type": "QuestTrackerPanel", "rowHeight": 50}]}]})";

// Loads the quests and the scene, then keeps pointers to the window, the tracker and the panels
// that draw them. The scene owns these components; the tests change quest states through the
// runtime and read the drawn rows back.
class QuestPanelsTest : public viewtest::ViewTest {
protected:
    void SetUp() override {
        // The quests are loaded before the scene, so the tracker finds them when it first draws.
        ASSERT_TRUE(runtime.loadDatabaseText(kQuests, "quests"));
        world.loadJson(kScene);
        frames();
        window = &component<dialogue::QuestLogWindow>("Quest UI");
        log = &component<dialogue::QuestLogPanel>("Quest UI");
        tracker = &component<dialogue::QuestTracker>("Tracker");
        trackerPanel = &component<dialogue::QuestTrackerPanel>("Tracker");
    }
    static std::string rowText(engine::SceneObject* row, const char* child) {
        for (engine::Text* t : row->getComponentsInChildren<engine::Text>(true))
            if (t->gameObject().name() == child) return t->text;
        // Tells a missing child apart from one whose text is empty.
        return "?";
    }
    bool shown(const std::string& name) { return object(name).activeInHierarchy(); }

    dialogue::QuestLogWindow* window = nullptr;
    dialogue::QuestLogPanel* log = nullptr;
    dialogue::QuestTracker* tracker = nullptr;
    dialogue::QuestTrackerPanel* trackerPanel = nullptr;
};

TEST_F(QuestPanelsTest, TheLogWindowDrawsARowPerQuestAndFollowsItsLists) {
    EXPECT_FALSE(shown("Journal"));
    window->open();
    frames();
    ASSERT_TRUE(shown("Journal"));
    // The window opens on the active quests, so only their heading shows.
    EXPECT_TRUE(shown("Active Heading"));
    EXPECT_FALSE(shown("Completed Heading"));
    EXPECT_FALSE(shown("Nothing"));
    auto rows = log->questRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rowText(rows[0], "Title"), "Fish Warehouse");
    EXPECT_EQ(rowText(rows[0], "Description"), "Pelk pays per order.");
    // The third entry, "Get paid", is unassigned and gets no line. A plus marks success and a dash
    // an active entry.
    EXPECT_EQ(rowText(rows[0], "Entries"), "+ Talk to Pelk\n- Fill an order");
    EXPECT_EQ(rowText(rows[1], "Title"), "walk") << "a quest without a title shows its name";
    EXPECT_FALSE(object("Quest").activeSelf()) << "the template itself stays hidden";

    // Moves walk to the completed list, which leaves fish as the only active quest.
    runtime.quests().setState("walk", QuestState::Success);
    frames();
    ASSERT_EQ(log->questRows().size(), 1u) << "an open window redraws when its list changes";

    // Switching lists redraws at once, with no frame in between, unlike the state change above.
    window->showCompletedQuests();
    EXPECT_TRUE(shown("Completed Heading"));
    EXPECT_FALSE(shown("Active Heading"));
    rows = log->questRows();
    ASSERT_EQ(rows.size(), 2u);
    // The failed quest comes before walk although the database lists it last, so the rows do not
    // follow the order of the database.
    EXPECT_EQ(rowText(rows[0], "Title"), "Lost Ring");
    EXPECT_EQ(rowText(rows[0], "Entries"), "x Find the ring");

    // With walk completed and fish abandoned, no quest is active any more.
    runtime.quests().setState("fish", QuestState::Abandoned);
    window->showActiveQuests();
    EXPECT_TRUE(log->questRows().empty());
    EXPECT_TRUE(shown("Nothing")) << "the empty notice stands in for no quests";

    window->close();
    EXPECT_FALSE(shown("Journal"));
    // Closing also removes the rows; it does not merely hide the panel around them.
    EXPECT_TRUE(log->questRows().empty());
}

TEST_F(QuestPanelsTest, TheTrackerDrawsActiveEntriesInPlainRowsUntilHidden) {
    auto rows = trackerPanel->questRows();
    ASSERT_EQ(rows.size(), 2u);
    // The tracker puts title and entries into a single text and shows active entries only, so the
    // finished "Talk to Pelk", which the journal lists with a plus, is missing here.
    EXPECT_EQ(rows[0]->getComponent<engine::Text>()->text, "Fish Warehouse\n- Fill an order");
    EXPECT_EQ(rows[1]->getComponent<engine::Text>()->text, "walk\n- Walk to the pier");
    // Entries are numbered from 1, so this finishes "Fill an order". "Get paid" is still
    // unassigned, which leaves no active entry, yet the quest is active and keeps its row with the
    // title alone.
    runtime.quests().setEntryState("fish", 2, QuestState::Success);
    frames();
    rows = trackerPanel->questRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->getComponent<engine::Text>()->text, "Fish Warehouse");
    tracker->hide();
    // Hiding and showing take effect without a frame in between.
    EXPECT_TRUE(trackerPanel->questRows().empty());
    tracker->show();
    EXPECT_EQ(trackerPanel->questRows().size(), 2u);
}

TEST_F(QuestPanelsTest, APanelWithoutItsWindowOrTrackerSaysSo) {
    engine::LogCapture capture;
    // The object has neither a window nor a tracker. Each panel warns as soon as it is added, so
    // the log capture has to begin first.
    auto& o = world.scene().createObject("Stray");
    o.addComponent<dialogue::QuestLogPanel>();
    o.addComponent<dialogue::QuestTrackerPanel>();
    EXPECT_TRUE(capture.contains(engine::LogLevel::Warning,
                                 "QuestLogPanel on 'Stray': no quest log window to draw"));
    EXPECT_TRUE(capture.contains(engine::LogLevel::Warning,
                                 "QuestTrackerPanel on 'Stray': no quest tracker to draw"));
}

TEST(QuestRowLines, EachEntryIsMarkedByItsState) {
    QuestLogItem item;
    // One entry for each state that has its own mark, including the tilde for ReturnToNPC, which
    // the scene tests above do not reach.
    item.entries = {{1, "a", QuestState::Active},
                    {2, "b", QuestState::Success},
                    {3, "c", QuestState::Failure},
                    {4, "d", QuestState::ReturnToNPC}};
    // Line breaks stand between entries only, with none after the last, so an item without entries
    // gives an empty string.
    EXPECT_EQ(dialogue::QuestRow::entryLines(item), "- a\n+ b\nx c\n~ d");
    EXPECT_EQ(dialogue::QuestRow::entryLines(QuestLogItem{}), "");
}

}  // namespace
