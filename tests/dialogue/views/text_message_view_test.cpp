// The text-message view: messages as rows, the history kept in a dialogue variable as lines are
// shown, and a reopened conversation restored from it instead of starting anew.
#include "dialogue/views/text_message_view.h"

#include <gtest/gtest.h>

#include "dialogue/views/message_history.h"
#include "dialogue/views/response_menu.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_box.h"
#include "engine/ui/text.h"
#include "view_fixture.h"

namespace {

using dialogue::TextMessageView;
using engine::LogLevel;

// The key under which the view keeps this conversation's history: "TextMessages." followed by the
// title held in the dialogue variable "Conversation". The first test checks the view's own name
// against it, and the others write their histories straight to it.
constexpr const char* kHistoryVariable = "TextMessages.Phone/Mira";

// Two menus follow each other, so the conversation can be left at the second with messages already
// shown: 0 leads to 1, "Yes" goes through 2 to 4, and "On my way" through 5 to 7. Entries 3, 6 and
// 7 have no links and end it. "Conversation" starts empty, so a test has to set a title before the
// view has a history to look for.
constexpr const char* kDatabase = R"({"defaultLanguage": "en",
  "actors": [{"name": "Hero", "player": true}, {"name": "Mira", "displayName": "Mira"}],
  "variables": [{"name": "Conversation", "type": "text", "value": ""}],
  "conversations": [{"title": "Phone/Mira", "actor": "Hero", "conversant": "Mira", "entries": [
    {"id": 0, "links": [1]},
    {"id": 1, "actor": "Mira", "text": "Are you up?", "links": [2, 3]},
    {"id": 2, "actor": "Hero", "menuText": "Yes", "text": "Yes, what's up?", "links": [4]},
    {"id": 3, "actor": "Hero", "menuText": "No", "text": "Asleep.", "links": []},
    {"id": 4, "actor": "Mira", "text": "Come to the pier.", "links": [5, 6]},
    {"id": 5, "actor": "Hero", "menuText": "On my way", "text": "On my way.", "links": [7]},
    {"id": 6, "actor": "Hero", "menuText": "Later", "text": "Later.", "links": []},
    {"id": 7, "actor": "Mira", "text": "Hurry!", "links": []}]}]})";

// The phone: a message area 150 high with a plain row template for Mira's messages and a
// subtitle-panel row for the hero's, and a response menu with plain rows.
constexpr const char* kScene = R"({"objects": [
  {"id": 1, "name": "Canvas", "components": [{"type": "Canvas"}]},
  {"id": 2, "name": "Phone", "parent": 1, "active": false, "components": [
    {"type": "RectBox", "sizeDelta": [300, 280]}]},
  {"id": 3, "name": "Messages", "parent": 2, "components": [
    {"type": "RectBox", "anchoredPosition": [0, 50], "sizeDelta": [300, 150]}]},
  {"id": 4, "name": "Their Message", "parent": 3, "active": false, "components": [
    {"type": "RectBox", "anchoredPosition": [0, 60], "sizeDelta": [280, 30]},
    {"type": "Text", "fontSize": 14}]},
  {"id": 5, "name": "My Message", "parent": 3, "active": false, "components": [
    {"type": "RectBox", "anchoredPosition": [10, 60], "sizeDelta": [280, 30]},
    {"type": "SubtitlePanel", "lineText": {"object": 6}}]},
  {"id": 6, "name": "My Text", "parent": 5, "components": [
    {"type": "RectBox", "sizeDelta": [280, 30]}, {"type": "Text", "fontSize": 14}]},
  {"id": 7, "name": "Replies", "parent": 2, "components": [
    {"type": "RectBox", "anchoredPosition": [0, -90], "sizeDelta": [300, 100]},
    {"type": "ResponseMenu", "rowHeight": 30}]},
  {"id": 8, "name": "Phone UI", "components": [
    {"type": "TextMessageView", "useWhenEnabled": true, "panel": 2, "messageTemplate": 4,
     "playerMessageTemplate": 5, "responseMenu": {"object": 7}}]}]})";

// Gives the tests separate things to compare: the rows on the phone (rowTexts), the replies on
// offer (replies), the parsed history variable (stored) and the lines the runtime announced
// (spoken). After a restore the rows and the announced lines must differ, which is why both are
// collected.
class TextMessageViewTest : public viewtest::ViewTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(runtime.loadDatabaseText(kDatabase, "phone test"));
        world.loadJson(kScene);
        frames();
        view = &component<TextMessageView>("Phone UI");
        menu = &component<dialogue::ResponseMenu>("Replies");
        // Collects each announced line in order, so a restore that spoke old messages again would
        // leave entries here.
        runtime.addLineListener([this](const dialogue::Line& l) { spoken.push_back(l.text); });
    }
    /// What a handler does to open the phone conversation: restore it, else start it.
    bool openPhone() {
        // Has to come before hasHistory(), because the view derives the name of the history
        // variable from this title; while it is empty there is no name and no history.
        runtime.variables().setText("Conversation", "Phone/Mira");
        bool ok =
            view->hasHistory() ? view->restoreHistory() : runtime.startConversation("Phone/Mira");
        frames();
        return ok;
    }
    // Searches the row together with its children, since the two templates differ: Mira's row
    // carries its Text itself, the hero's has it on the child "My Text".
    std::vector<std::string> rowTexts() {
        std::vector<std::string> out;
        for (engine::SceneObject* row : view->messageRows())
            out.push_back(row->getComponentInChildren<engine::Text>(true)->text);
        return out;
    }
    // Keeps the order of the menu's buttons, so an index in this list is the index choose() takes:
    // 0 is "Yes" at the first menu.
    std::vector<std::string> replies() {
        std::vector<std::string> out;
        for (engine::Button* b : menu->buttons())
            out.push_back(b->gameObject().getComponentInChildren<engine::Text>(true)->text);
        return out;
    }
    // Reads the variable back through the same parser the dialogue code offers. Text that does not
    // parse fails the test with the parser's message and yields an empty history, so the optional
    // is not dereferenced when empty.
    dialogue::MessageHistory stored() {
        std::string error;
        auto h =
            dialogue::historyFromText(runtime.variables().text(kHistoryVariable), "test", error);
        EXPECT_TRUE(h) << error;
        return h ? *h : dialogue::MessageHistory{};
    }

    TextMessageView* view = nullptr;
    dialogue::ResponseMenu* menu = nullptr;
    std::vector<std::string> spoken;
};

// Plays up to the second menu, stops, and opens the phone again. The first openPhone() finds no
// history and starts the conversation; the second finds the recorded one and restores it.
TEST_F(TextMessageViewTest, AReopenedConversationShowsItsStoredMessagesAndGoesOnWhereItWas) {
    ASSERT_TRUE(openPhone());
    EXPECT_TRUE(object("Phone").activeSelf());
    EXPECT_EQ(view->historyVariableName(), kHistoryVariable);
    ASSERT_TRUE(runtime.variables().exists(kHistoryVariable)) << "recorded as lines are shown";
    // Nothing has called recordHistory() yet: the one message is Mira's opening line, stored as it
    // was shown.
    EXPECT_EQ(stored().messages.size(), 1u);
    EXPECT_EQ(replies(), (std::vector<std::string>{"Yes", "No"}));
    menu->choose(0);
    frames(3);  // the reply, Mira's next message, then the menu answering it
    // Mira's rows begin with her name, while the hero's row, made from the subtitle panel template
    // that has just a line text, shows the bare line.
    const std::vector<std::string> firstPart{"Mira: Are you up?", "Yes, what's up?",
                                             "Mira: Come to the pier."};
    EXPECT_EQ(rowTexts(), firstPart);
    EXPECT_EQ(replies(), (std::vector<std::string>{"On my way", "Later"}));

    // Called while the conversation is still active and its second menu is open, so the history is
    // complete before the stop.
    ASSERT_TRUE(view->recordHistory());
    runtime.stopConversation();
    EXPECT_FALSE(object("Phone").activeSelf());
    // Entry 4 is the last line shown. Its links, 5 and 6, are what the restore turns back into the
    // two replies.
    EXPECT_EQ(stored().resumeAfterEntry, 4);

    // Drops the lines of the first session, so what is collected from here on comes from the
    // restored one.
    spoken.clear();
    ASSERT_TRUE(openPhone());
    EXPECT_TRUE(runtime.isConversationActive());
    EXPECT_EQ(rowTexts(), firstPart) << "the earlier messages are back";
    EXPECT_TRUE(spoken.empty()) << "nothing is spoken again";
    EXPECT_EQ(replies(), (std::vector<std::string>{"On my way", "Later"}));
    // Index 0 now means "On my way": entry 5 is spoken, 7 follows, and as 7 has no links the
    // conversation ends.
    menu->choose(0);
    frames(3);
    EXPECT_EQ(spoken, (std::vector<std::string>{"On my way.", "Hurry!"}));
    // Three restored messages and two new ones. The new ones also reach the variable without
    // another recordHistory() call.
    EXPECT_EQ(view->messages().size(), 5u);
    EXPECT_EQ(stored().messages.back().text, "Hurry!");
    EXPECT_FALSE(runtime.isConversationActive());
}

// The message text looks like script that would create the variable "Hacked". The database
// declares no such variable, so its absence afterwards shows that the text was not evaluated.
TEST_F(TextMessageViewTest, AStoredHistoryIsDataThatIsShownAsIsAndNeverRun) {
    runtime.variables().setText("Conversation", "Phone/Mira");
    // The raw string needs its own delimiter because the message contains a closing parenthesis
    // followed by a quote, which would end a plain one. Resuming after entry 1 has to bring back
    // the replies of its links 2 and 3, "Yes" and "No".
    runtime.variables().setText(
        kHistoryVariable,
        R"j({"version": 1, "conversation": "Phone/Mira", "resumeAfterEntry": 1, "messages": [
          {"entry": 1, "actor": "Mira", "speakerName": "Mira",
           "text": "Variable[\"Hacked\"] = true; os.exit()"}]})j");
    ASSERT_TRUE(view->restoreHistory());
    frames();
    EXPECT_EQ(rowTexts(),
              (std::vector<std::string>{"Mira: Variable[\"Hacked\"] = true; os.exit()"}));
    EXPECT_FALSE(runtime.variables().exists("Hacked"));
    EXPECT_EQ(replies(), (std::vector<std::string>{"Yes", "No"}));
}

TEST_F(TextMessageViewTest, ABadHistoryIsRefusedAndNothingStarts) {
    // Each case names a fragment that must be logged exactly once at the given level. A history
    // naming an entry the conversation lacks is a warning; the other cases are errors.
    struct Case {
        const char* name;
        const char* text;
        const char* log;  // a fragment of the line logged
        LogLevel level;
    } cases[] = {
        {"not JSON", "{\"version\": 1,",
         "dialogue variable 'TextMessages.Phone/Mira': not valid JSON", LogLevel::Error},
        {"another version", R"({"version": 2, "conversation": "Phone/Mira"})", "history version 2",
         LogLevel::Error},
        {"wrong member type", R"({"version": 1, "conversation": "Phone/Mira", "messages": "all"})",
         "dialogue variable 'TextMessages.Phone/Mira': messages", LogLevel::Error},
        {"unknown member", R"j({"version": 1, "conversation": "Phone/Mira", "script": "x()"})j",
         "unknown member 'script'", LogLevel::Error},
        {"another conversation", R"({"version": 1, "conversation": "Phone/Other"})",
         "holds the history of 'Phone/Other'", LogLevel::Error},
        {"unknown entry", R"({"version": 1, "conversation": "Phone/Mira", "resumeAfterEntry": 99})",
         "has no entry 99", LogLevel::Warning},
    };
    runtime.variables().setText("Conversation", "Phone/Mira");
    // The cases share one world, so the checks after each refusal also ensure that the next case
    // starts with no active conversation and no rows.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runtime.variables().setText(kHistoryVariable, c.text);
        engine::LogCapture log;
        EXPECT_FALSE(view->restoreHistory());
        EXPECT_EQ(log.count(c.level, c.log), 1);
        frames();
        EXPECT_FALSE(runtime.isConversationActive());
        EXPECT_TRUE(view->messageRows().empty());
        EXPECT_EQ(runtime.variables().text(kHistoryVariable), c.text) << "the history is kept";
    }
    engine::LogCapture log;
    // The variable of "Phone/Mira" still holds the text of the last case, yet with an empty title
    // the view has no name to look it up by.
    runtime.variables().setText("Conversation", "");
    EXPECT_EQ(view->historyVariableName(), "");
    EXPECT_FALSE(view->hasHistory());
    EXPECT_FALSE(view->restoreHistory());
    EXPECT_FALSE(view->recordHistory()) << "nothing was shown";
}

TEST_F(TextMessageViewTest, OnlyTheNewestMessagesThatFitAreShownStackedFromTheTop) {
    std::string messages;
    // Puts a comma before each message but the first. All seven name entry 1: repeated entries
    // count as separate messages and are not merged.
    for (int i = 1; i <= 7; ++i)
        messages += std::string(i > 1 ? "," : "") +
                    R"({"entry": 1, "actor": "Mira", "speakerName": "Mira", "text": "m)" +
                    std::to_string(i) + "\"}";
    runtime.variables().setText("Conversation", "Phone/Mira");
    runtime.variables().setText(
        kHistoryVariable,
        R"({"version": 1, "conversation": "Phone/Mira", "resumeAfterEntry": 1, "messages": [)" +
            messages + "]}");
    ASSERT_TRUE(view->restoreHistory());
    frames();
    // 150 high, rows of 30: the newest five.
    EXPECT_EQ(rowTexts(), (std::vector<std::string>{"Mira: m3", "Mira: m4", "Mira: m5", "Mira: m6",
                                                    "Mira: m7"}));
    std::vector<engine::SceneObject*> rows = view->messageRows();
    // The first row takes the template's own place at y 60 and each later one lies a row height
    // lower: 60, 30, 0, -30, -60.
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_NEAR(rows[i]->getComponent<engine::RectBox>()->anchoredPosition().y, 60 - 30.0 * i,
                    1e-3);
    EXPECT_EQ(view->messages().size(), 7u) << "the history keeps every message";
}

}  // namespace
