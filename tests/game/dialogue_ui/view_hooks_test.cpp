// The view hooks over real conversations: the thought-bubble sprite, the text-message
// conversation opened and closed by the handler, and the subtitle close button that lets a
// waiting sequence go on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue/views/response_menu.h"
#include "dialogue/views/text_message_view.h"
#include "dialogue_ui_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/close_subtitle_button.h"
#include "game/ui/sms_conversation_handler.h"

namespace dialogue_ui_test {
namespace {

using Texts = std::vector<std::string>;

// Bubble styles line by line; Mira's own thought is not the hero's.
constexpr const char* kMoodsDatabase = R"({"defaultLanguage": "en",
  "actors": [{"name": "Hero", "player": true}, {"name": "Mira", "displayName": "Mira"}],
  "conversations": [{"title": "Moods", "actor": "Hero", "conversant": "Mira", "entries": [
    {"id": 0, "links": [1]},
    {"id": 1, "actor": "Hero", "text": "plain", "links": [2]},
    {"id": 2, "actor": "Hero", "text": "thinking", "fields": {"Bubble": "thought"}, "links": [3]},
    {"id": 3, "actor": "Mira", "text": "her speech", "links": [4]},
    {"id": 4, "actor": "Hero", "text": "capital", "fields": {"Bubble": "Thought"}, "links": [5]},
    {"id": 5, "actor": "Hero", "text": "thinking again", "fields": {"Bubble": "thought"},
     "links": [6]},
    {"id": 6, "actor": "Mira", "text": "her thought", "fields": {"Bubble": "thought"},
     "links": [7]},
    {"id": 7, "actor": "Hero", "text": "spaced", "fields": {"Bubble": "thought "},
     "links": []}]}]})";

// The hero's lines choose the picture and Mira's leave it as it was. So "her speech" still shows
// the thought bubble that entry 2 set, while entries 4 and 7 fall back to speech: "Thought"
// differs in case and "thought " has a trailing space, and the field is compared exactly.
TEST_F(DialogueUiTest, TheBubbleIsAThoughtOnlyForItsOwnLinesMarkedExactlyThought) {
    // The scene below names both pictures by path. The handles are kept so that the image's sprite
    // can be compared with them directly.
    auto speech = sprite("bubbles/speech.png");
    auto thought = sprite("bubbles/thought.png");
    load(R"({"objects": [
      {"id": 1, "name": "Canvas", "components": [{"type": "Canvas"}]},
      {"id": 2, "name": "Hero Bubble", "parent": 1, "components": [
        {"type": "RectBox"}, {"type": "Image"}]},
      {"id": 3, "name": "Hero", "components": [{"type": "BubbleImageManager",
        "bubblePanel": {"object": 2}, "defaultSprite": "bubbles/speech.png",
        "thoughtSprite": "bubbles/thought.png"}]},
      {"id": 4, "name": "Mira"}]})",
         kMoodsDatabase);
    auto& image = component<engine::UiImage>("Hero Bubble");
    std::string lastLine;
    // Held by reference, so note() pairs the picture with the line announced last.
    runtime.addLineListener([&](const dialogue::Line& l) { lastLine = l.text; });
    Texts trace;
    auto note = [&] {
        trace.push_back(lastLine + ": " +
                        (image.sprite == thought  ? "thought"
                         : image.sprite == speech ? "speech"
                                                  : "none"));
    };
    talk("Moods", "Hero", "Mira");
    // talk() has already put the first line on. Noting only after a frame would lose "plain",
    // because each frame here moves on by one line.
    note();
    // The limit of 20 ends the loop if the conversation does not finish. The second check skips
    // the frame in which it ends; without it "spaced" would be noted twice and the trace would
    // have eight entries instead of seven.
    while (runtime.isConversationActive() && trace.size() < 20) {
        frames(1);
        if (runtime.isConversationActive()) note();
    }
    EXPECT_EQ(trace,
              (Texts{"plain: speech", "thinking: thought", "her speech: thought", "capital: speech",
                     "thinking again: thought", "her thought: thought", "spaced: speech"}));
}

// The phone: a text-message view whose messages are plain rows, with a response menu.
constexpr const char* kPhoneDatabase = R"j({"defaultLanguage": "en",
  "actors": [{"name": "Hero", "player": true}, {"name": "Mira", "displayName": "Mira"}],
  "variables": [{"name": "Conversation", "type": "text", "value": ""}],
  "conversations": [
   {"title": "Phone/Mira", "actor": "Hero", "conversant": "Mira", "entries": [
    {"id": 0, "links": [1]},
    {"id": 1, "actor": "Mira", "text": "Are you up?", "links": [2]},
    {"id": 2, "actor": "Hero", "menuText": "Yes", "text": "Yes.", "links": [3]},
    {"id": 3, "actor": "Mira", "text": "Come to the pier.", "links": [4]},
    {"id": 4, "actor": "Hero", "menuText": "On my way", "text": "On my way.", "links": [5]},
    {"id": 5, "actor": "Mira", "text": "Hurry!", "links": []}]},
   {"title": "Other", "actor": "Hero", "conversant": "Mira", "entries": [
    {"id": 0, "links": [1]},
    {"id": 1, "actor": "Mira", "text": "Elsewhere.", "sequence": "WaitFor(never)",
     "links": []}]}]})j";

// The Phone panel starts inactive, so shown("Phone") tells whether the view opened it. The view
// (object 5) and the handler (object 6) are not children of the panel, so they stay active while
// the phone is closed.
constexpr const char* kPhoneScene = R"({"objects": [
  {"id": 1, "name": "Canvas", "components": [{"type": "Canvas"}]},
  {"id": 2, "name": "Phone", "parent": 1, "active": false, "components": [
    {"type": "RectBox", "sizeDelta": [300, 400]}]},
  {"id": 3, "name": "Messages", "parent": 2, "components": [
    {"type": "RectBox", "anchoredPosition": [0, 50], "sizeDelta": [300, 300]}]},
  {"id": 4, "name": "Replies", "parent": 2, "components": [
    {"type": "RectBox", "anchoredPosition": [0, -150], "sizeDelta": [300, 100]},
    {"type": "ResponseMenu", "rowHeight": 30}]},
  {"id": 5, "name": "Phone UI", "components": [
    {"type": "TextMessageView", "panel": 2, "messageArea": 3, "responseMenu": {"object": 4}}]},
  {"id": 6, "name": "Phone Button", "components": [{"type": "SMSConversationHandler",
    "mySMSDialogueUI": {"object": 5}, "conversation": "Phone/Mira"}]}]})";

// Loads the phone and keeps two records that the tests compare: spoken holds the lines the runtime
// announces, rows() reads the messages on the screen. Messages that are in rows() but not in
// spoken were restored, not said again.
class PhoneTest : public DialogueUiTest {
protected:
    // The scene has to be loaded first, as the three components are looked up by the names of its
    // objects.
    void SetUp() override {
        load(kPhoneScene, kPhoneDatabase);
        handler = &component<game::SMSConversationHandler>("Phone Button");
        view = &component<dialogue::TextMessageView>("Phone UI");
        menu = &component<dialogue::ResponseMenu>("Replies");
        runtime.addLineListener([this](const dialogue::Line& l) { spoken.push_back(l.text); });
    }
    // Reads the view again on each call, in message order. A row must have a Text on it or below
    // it, since the result is used without a null check.
    Texts rows() {
        Texts out;
        for (engine::SceneObject* row : view->messageRows())
            out.push_back(row->getComponentInChildren<engine::Text>(true)->text);
        return out;
    }
    // The captions in button order, which the tests use to see what choose(0) is about to pick. It
    // is empty when the menu has no buttons.
    Texts replies() {
        Texts out;
        for (engine::Button* b : menu->buttons())
            out.push_back(b->gameObject().getComponentInChildren<engine::Text>(true)->text);
        return out;
    }

    // These three point into the loaded scene and do not own anything, so they hold only as long
    // as that scene stays loaded.
    game::SMSConversationHandler* handler = nullptr;
    dialogue::TextMessageView* view = nullptr;
    dialogue::ResponseMenu* menu = nullptr;
    // Grows through the whole test; clear it before a step whose own lines are to be checked.
    Texts spoken;
};

// Plays the conversation up to the second menu, stops it there, lets another conversation
// overwrite the "Conversation" variable, and starts again. The handler has to find its own history
// under its own title, not under the title the variable holds at that moment.
TEST_F(PhoneTest, AStoppedConversationOpensAgainWithItsMessagesInsteadOfStartingOver) {
    handler->StartSMSConversation();
    frames(1);
    EXPECT_TRUE(view->isCurrentView());
    EXPECT_TRUE(shown("Phone"));
    EXPECT_EQ(spoken, Texts{"Are you up?"}) << "no history yet: from the beginning";
    // Picks "Yes", the only reply. Three frames are enough for entry 2 and then entry 3 to be
    // shown and for the menu of entry 4 to open.
    menu->choose(0);
    frames(3);
    // Mira's rows carry her name in front, the hero's rows only the text.
    const Texts firstPart{"Mira: Are you up?", "Yes.", "Mira: Come to the pier."};
    EXPECT_EQ(rows(), firstPart);
    EXPECT_EQ(replies(), Texts{"On my way"});

    // Ends the conversation and closes the panel at once; the checks below run without a frame in
    // between.
    handler->StopSMSConversation();
    EXPECT_FALSE(runtime.isConversationActive());
    EXPECT_FALSE(shown("Phone"));

    // Another conversation ran meanwhile, in another view, and left its own title in
    // "Conversation".
    runtime.setView(nullptr);
    talk("Other", "", "");
    runtime.stopConversation();
    // The second half depends on this. If the variable still held "Phone/Mira" from the first run,
    // reopening would succeed even if the handler did not put its own title back.
    ASSERT_EQ(runtime.variables().text("Conversation"), "Other");

    // Still holds lines from before the stop, so without clearing it the empty check below could
    // not pass.
    spoken.clear();
    handler->StartSMSConversation();
    frames(1);
    EXPECT_TRUE(runtime.isConversationActive());
    EXPECT_EQ(runtime.activeConversation(), "Phone/Mira");
    EXPECT_EQ(rows(), firstPart) << "the earlier messages are back";
    EXPECT_TRUE(spoken.empty()) << "nothing is said again";
    EXPECT_EQ(replies(), Texts{"On my way"}) << "it goes on where it was stopped";
    // Goes on from the restored menu: entry 4, then entry 5, which has no links, so the
    // conversation ends by itself.
    menu->choose(0);
    frames(3);
    EXPECT_EQ(spoken, (Texts{"On my way.", "Hurry!"}));
    EXPECT_FALSE(runtime.isConversationActive());
}

// Covers the two cases in which a start is refused, a running conversation and an unset view, and
// then a stop with the view still unset.
TEST_F(PhoneTest, WithoutAViewOrWhileAnotherConversationRunsNothingOpens) {
    // The only line of "Other" waits for a message that nothing here sends, so the conversation is
    // still active when the handler is called.
    talk("Other", "", "");
    handler->StartSMSConversation();
    EXPECT_EQ(log.count(LogLevel::Warning,
                        "SMSConversationHandler on 'Phone Button': conversation 'Phone/Mira' "
                        "does not open: 'Other' is active"),
              1);
    EXPECT_EQ(runtime.activeConversation(), "Other");
    // Shows that the handler checks for a running conversation before it writes its own title into
    // the variable.
    EXPECT_EQ(runtime.variables().text("Conversation"), "Other")
        << "the running conversation keeps its history's name";
    // Ended first, so that the next start can fail only because of the unset view.
    runtime.stopConversation();

    handler->mySMSDialogueUI = nullptr;
    handler->StartSMSConversation();
    EXPECT_FALSE(runtime.isConversationActive());
    EXPECT_EQ(log.count(LogLevel::Error, "mySMSDialogueUI is unset"), 1);

    // Stopping without a view still stops: a closed phone never leaves a conversation hanging.
    talk("Other", "", "");
    // mySMSDialogueUI is still null from the step above, and "Other" was not started by this
    // handler; it is stopped all the same.
    handler->StopSMSConversation();
    EXPECT_FALSE(runtime.isConversationActive());
}

// A notice on a subtitle panel whose close button is wired, in scene data, to
// CloseSubtitleButton; the line's sequence waits for "ClosedSubtitle".
constexpr const char* kNoticeDatabase = R"j({"defaultLanguage": "en",
  "actors": [{"name": "Hero", "player": true}, {"name": "Mira", "displayName": "Mira"}],
  "conversations": [{"title": "Notice", "actor": "Hero", "conversant": "Mira", "entries": [
    {"id": 0, "links": [1]},
    {"id": 1, "actor": "Mira", "text": "Read this.", "sequence": "WaitFor(ClosedSubtitle)",
     "links": [2]},
    {"id": 2, "actor": "Mira", "text": "Thanks.", "sequence": "WaitFor(never)",
     "links": []}]}]})j";

// Subtitle starts inactive and is opened by the view for Mira's lines. Close lies under Close
// Holder, not directly under the panel, so the button has to search further up than its parent.
// Loose Button has no parent at all and so no panel to find; the last test uses it.
constexpr const char* kNoticeScene = R"({"objects": [
  {"id": 1, "name": "Canvas", "components": [{"type": "Canvas"}]},
  {"id": 2, "name": "Subtitle", "parent": 1, "active": false, "components": [
    {"type": "RectBox", "sizeDelta": [400, 100]}, {"type": "Image"},
    {"type": "SubtitlePanel", "lineText": {"object": 3}}]},
  {"id": 3, "name": "Line", "parent": 2, "components": [
    {"type": "RectBox", "sizeDelta": [380, 40]}, {"type": "Text", "fontSize": 14}]},
  {"id": 4, "name": "Close Holder", "parent": 2, "components": [
    {"type": "RectBox", "anchoredPosition": [150, -30], "sizeDelta": [60, 30]}]},
  {"id": 5, "name": "Close", "parent": 4, "components": [
    {"type": "RectBox", "sizeDelta": [60, 30]}, {"type": "Image", "color": [1, 0, 0, 1]},
    {"type": "CloseSubtitleButton"},
    {"type": "Button", "onClick": [{"target": 5, "component": "CloseSubtitleButton",
                                    "method": "CloseSubtitle"}]}]},
  {"id": 6, "name": "Loose Button", "components": [{"type": "CloseSubtitleButton"}]},
  {"id": 7, "name": "Dialogue UI", "components": [
    {"type": "UiDialogueView", "npcSubtitle": {"object": 2}}]}]})";

// The click runs CloseSubtitle through the button's onClick. That sends "ClosedSubtitle", which
// ends the wait of entry 1 and lets the conversation move on to entry 2.
TEST_F(DialogueUiTest, ClosingTheSubtitleLetsTheSequenceWaitingForItGoOn) {
    load(kNoticeScene, kNoticeDatabase);
    talk("Notice", "", "");
    // Far more frames than a line without a wait needs, so an entry that is still 1 afterwards
    // shows that the sequence really holds it.
    frames(10);
    ASSERT_TRUE(shown("Subtitle"));
    EXPECT_EQ(component<engine::Text>("Line").text, "Read this.");
    EXPECT_EQ(runtime.activeEntry(), 1) << "the line waits for its message";

    click("Close");  // the close button sits two levels below the panel
    frames(1);
    EXPECT_EQ(runtime.activeEntry(), 2) << "the sequence went on after the click";
    EXPECT_TRUE(shown("Subtitle")) << "the next line opened the panel again";
    EXPECT_EQ(component<engine::Text>("Line").text, "Thanks.");
    // Entry 2 waits for "never", which keeps the state still for the checks above, so the
    // conversation has to be ended by hand.
    runtime.stopConversation();
}

// Uses a sequence played on its own, without a conversation, to show that the message goes out
// even when there is no panel to close.
TEST_F(DialogueUiTest, AButtonWithoutAPanelAboveWarnsAndStillSendsTheMessage) {
    load(kNoticeScene, kNoticeDatabase);
    dialogue::SequenceId waiting = runtime.playSequence("WaitFor(ClosedSubtitle)");
    frames(1);
    // Without this the last check would also pass for a sequence that had not been waiting at all.
    ASSERT_TRUE(runtime.sequencer().isPlaying(waiting));
    // Called directly, because Loose Button has neither a rect nor a Button to click.
    component<game::CloseSubtitleButton>("Loose Button").CloseSubtitle();
    EXPECT_EQ(log.count(LogLevel::Warning,
                        "CloseSubtitleButton on 'Loose Button': no subtitle panel on the object "
                        "or above it; only \"ClosedSubtitle\" is sent"),
              1);
    // The sequencer gets one frame to take up the message and finish the sequence.
    frames(1);
    EXPECT_FALSE(runtime.sequencer().isPlaying(waiting));
}

}  // namespace
}  // namespace dialogue_ui_test
