// The quest log window, the quest tracker and the quest-log hotkey (their data side and views).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue/input_layer.h"
#include "dialogue/quest_log_hotkey.h"
#include "dialogue/quest_log_window.h"
#include "dialogue/quest_tracker.h"
#include "dialogue/runtime.h"
#include "engine/input/action.h"
#include "engine/input/input_test_feed.h"
#include "tests/support/test_world.h"

namespace {

using dialogue::QuestLogItem;
using dialogue::QuestState;

// The states are spread so that each list leaves something out: Offer and Hidden belong to neither
// the active nor the completed list at first. Zed mixes three entry states, which lets the log and
// the tracker show different counts for it.
constexpr const char* kQuests = R"({"defaultLanguage": "en", "quests": [
  {"name": "apple", "title": {"en": "Apple", "ru": "Яблоко"}, "state": "active",
   "entries": [{"text": {"en": "Pick it", "ru": "Сорвать"}, "state": "active"}]},
  {"name": "Zed", "title": "Zed", "state": "active",
   "entries": [{"text": "One", "state": "active"}, {"text": "Two", "state": "unassigned"},
               {"text": "Three", "state": "success"}]},
  {"name": "Back", "state": "returnToNPC", "entries": [{"text": "Done it", "state": "success"}]},
  {"name": "Won", "state": "success"},
  {"name": "Lost", "state": "failure"},
  {"name": "Offer", "state": "grantable"},
  {"name": "Hidden", "state": "unassigned"}]})";

std::vector<std::string> names(const std::vector<QuestLogItem>& items) {
    std::vector<std::string> out;
    for (auto& i : items) out.push_back(i.name);
    return out;
}

// Records what it is asked to draw.
class RecordingQuestViews : public dialogue::QuestLogView, public dialogue::QuestTrackerView {
public:
    std::vector<std::string> calls;
    void showQuests(const std::vector<QuestLogItem>& quests, bool completed) override {
        calls.push_back(std::string(completed ? "log completed:" : "log active:") + join(quests));
    }
    void hideQuests() override { calls.push_back("log hidden"); }
    void showTracked(const std::vector<QuestLogItem>& quests) override {
        calls.push_back("tracker:" + join(quests));
    }
    void hideTracked() override { calls.push_back("tracker hidden"); }
    // Writes each quest as a space, its name and its entry count, so Zed with two shown entries
    // becomes " Zed(2)". The count is of the entries handed over, after the window or tracker has
    // filtered them.
    static std::string join(const std::vector<QuestLogItem>& quests) {
        std::string s;
        for (auto& q : quests) s += " " + q.name + "(" + std::to_string(q.entries.size()) + ")";
        return s;
    }
};

class QuestUiTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(runtime.loadDatabaseText(kQuests, "quests"));
        // Window, tracker and hotkey share one object, and no call here hands the window to the
        // hotkey.
        auto& ui = world.scene().createObject("Quest UI");
        window = ui.addComponent<dialogue::QuestLogWindow>();
        tracker = ui.addComponent<dialogue::QuestTracker>();
        hotkey = ui.addComponent<dialogue::QuestLogHotkey>();
        dialogue::InputLayer::setInputSystem(&input);
        feed.keyboard();
    }
    void frame() {
        feed.frame(t += 0.02);
        world.frames(1);
    }

    testing_support::TestWorld world;
    dialogue::Runtime runtime;
    engine::InputSystem input;
    engine::InputTestFeed feed{input};
    double t = 0;
    dialogue::QuestLogWindow* window = nullptr;
    dialogue::QuestTracker* tracker = nullptr;
    dialogue::QuestLogHotkey* hotkey = nullptr;
};

TEST_F(QuestUiTest, TheLogListsActiveOrCompletedQuestsInOrdinalOrder) {
    // The list can be read without opening the window or setting a view. Back is in it because
    // returnToNPC counts as active here, and capitals sort before the lower-case apple.
    auto active = window->quests();
    EXPECT_EQ(names(active), (std::vector<std::string>{"Back", "Zed", "apple"}));
    const QuestLogItem& zed = active[1];
    ASSERT_EQ(zed.entries.size(), 2u) << "an unassigned entry is not shown";
    EXPECT_EQ(zed.entries[0].text, "One");
    // The entry keeps its number from the database: Three stays number 3 although it is second in
    // the shown list.
    EXPECT_EQ(zed.entries[1].number, 3);
    EXPECT_EQ(zed.entries[1].state, QuestState::Success);

    window->showCompletedQuests();
    EXPECT_EQ(names(window->quests()), (std::vector<std::string>{"Lost", "Won"}));

    runtime.setLanguage("ru");
    window->showActiveQuests();
    EXPECT_EQ(window->quests()[2].title, "Яблоко");
    EXPECT_EQ(window->quests()[2].entries[0].text, "Сорвать");
}

TEST_F(QuestUiTest, AnOpenLogRedrawsWhenItsListChanges) {
    RecordingQuestViews views;
    window->setView(&views);
    window->open();
    frame();
    runtime.quests().setState("Offer", QuestState::Active);
    frame();
    // Nothing changed since the last frame, so this one must not add a draw.
    frame();
    // No frame runs before close(), so the completed list must be drawn by this call itself.
    window->showCompletedQuests();
    window->close();
    runtime.quests().setState("Hidden", QuestState::Active);
    frame();  // closed: nothing is drawn
    EXPECT_EQ(views.calls,
              (std::vector<std::string>{"log active: Back(1) Zed(2) apple(1)",
                                        "log active: Back(1) Offer(0) Zed(2) apple(1)",
                                        "log completed: Lost(0) Won(0)", "log hidden"}));
}

TEST_F(QuestUiTest, TheTrackerShowsActiveEntriesOfActiveQuestsUntilHidden) {
    auto tracked = tracker->tracked();
    EXPECT_EQ(names(tracked), (std::vector<std::string>{"Back", "Zed", "apple"}));
    // Back's only entry is a success, so it is listed with none, while Zed keeps One and drops its
    // unassigned and successful entries.
    EXPECT_EQ(tracked[0].entries.size(), 0u) << "only active entries are tracked";
    EXPECT_EQ(tracked[1].entries.size(), 1u);

    RecordingQuestViews views;
    tracker->setView(&views);
    frame();
    runtime.quests().setEntryState("Zed", 2, QuestState::Active);
    frame();
    tracker->hide();
    // Changed while the tracker is hidden: the frame draws nothing, and show() below must draw the
    // list without Zed at once, since no frame follows it.
    runtime.quests().setState("Zed", QuestState::Success);
    frame();
    tracker->show();
    EXPECT_TRUE(tracker->isVisible());
    EXPECT_EQ(views.calls,
              (std::vector<std::string>{"tracker: Back(0) Zed(1) apple(1)",
                                        "tracker: Back(0) Zed(2) apple(1)", "tracker hidden",
                                        "tracker: Back(0) apple(1)"}));
}

TEST_F(QuestUiTest, ADestroyedViewIsNeverCalled) {
    {
        // The view dies at the end of this block while the window and the tracker are still set to
        // it, so both must know that it is gone before their next draw.
        RecordingQuestViews views;
        window->setView(&views);
        tracker->setView(&views);
    }
    window->open();
    runtime.quests().setState("Offer", QuestState::Active);
    frame();
    window->close();
    tracker->hide();
    SUCCEED();  // would be a use after free under the sanitizers
}

TEST_F(QuestUiTest, TheHotkeyTogglesTheLogWhileEnabledAndInputIsAllowed) {
    engine::InputAction journal(input, "Journal", engine::ActionType::Button, "<Keyboard>/q");
    journal.enable();
    dialogue::InputLayer::registerButton("Journal", journal);
    // One full key press: held for two frames, then released with a frame of its own so that the
    // next press counts as new.
    auto press = [&](engine::Key key) {
        feed.press(key);
        frame();
        frame();  // held: no second toggle
        feed.release(key);
        frame();
    };
    EXPECT_EQ(hotkey->key, engine::Key::J);
    press(engine::Key::J);
    EXPECT_TRUE(window->isOpen());
    press(engine::Key::J);
    EXPECT_FALSE(window->isOpen());
    // The Journal action is registered and bound to Q, but the hotkey ignores it until buttonName
    // is set.
    press(engine::Key::Q);
    EXPECT_FALSE(window->isOpen()) << "no button name set";
    hotkey->buttonName = "Journal";
    press(engine::Key::Q);
    EXPECT_TRUE(window->isOpen());

    dialogue::InputLayer::setInputDisabled(true);
    press(engine::Key::J);
    EXPECT_TRUE(window->isOpen());
    // Input is allowed again first, so the disabled hotkey is the one thing left that can hold
    // back the next J.
    dialogue::InputLayer::setInputDisabled(false);
    hotkey->setEnabled(false);  // as in the menu scene
    press(engine::Key::J);
    EXPECT_TRUE(window->isOpen());
    hotkey->setEnabled(true);
    press(engine::Key::J);
    EXPECT_FALSE(window->isOpen());
}

}  // namespace
