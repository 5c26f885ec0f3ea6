/*
 * Plays the conversations "Pelk/Job" and "Pelk/Walk" through the dialogue runtime and checks what
 * reaches listeners, views, quests and the scene bridge. Starting a conversation delivers its
 * first line at once; after that, progress comes from step(), with pressContinue, menu picks and
 * sequence messages recorded in between and acted on by a later step. The fixture's listeners
 * collect lines and start or end events, while the bridge keeps its own record of calls and
 * notifications. Entry numbers, texts and quest names expected here come from the conversation
 * data, so a change there must be matched here.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "engine/core/log.h"
#include "tests/support/dialogue_fixture.h"

namespace {

using dialogue::Line;
using dialogue::Owner;
using dialogue::QuestState;
using testing_support::DemoDialogueTest;

class ConversationTest : public DemoDialogueTest {
protected:
    // The base SetUp runs first, because everything below registers on the runtime it prepares.
    // The two Lua functions share one map, so a script that sets a flag changes what a later
    // condition reads and what the test can inspect.
    void SetUp() override {
        DemoDialogueTest::SetUp();
        // Reading a name that was never set inserts it as false, so conditions start out unmet
        // without any preparation.
        runtime.registerFunction("GlobalVarCondition", Owner(),
                                 [this](const std::string& name) { return flags[name]; });
        runtime.registerFunction("ChangeGlobalVar", Owner(),
                                 [this](const std::string& name, bool v) { flags[name] = v; });
        // Each line is copied, so it can be compared after the runtime has moved on.
        runtime.addLineListener([this](const Line& line) { lines.push_back(line); });
        runtime.addConversationStartedListener([this](const dialogue::ConversationInfo& info) {
            events.push_back("started " + info.title);
        });
        // The suffix is added if the conversation still counts as active during the notification.
        // An event without it therefore proves that the flag was cleared first.
        runtime.addConversationEndedListener([this](const dialogue::ConversationInfo& info) {
            events.push_back("ended " + info.title +
                             (runtime.isConversationActive() ? " (active)" : ""));
        });
    }
    const std::vector<std::string>& transcript() { return runtime.textView().transcript(); }

    std::map<std::string, bool> flags;
    std::vector<Line> lines;
    std::vector<std::string> events;
};

// Follows one conversation from start to end, pressing continue for each line, then plays it again
// to show that the flag set the first time leads down another path.
TEST_F(ConversationTest, AWalkThroughLinksConditionsResponsesAndContinue) {
    runtime.textView().setWaitsForContinue(true);
    // The pick is queued before the start and used when the menu appears; it matches the menu
    // text, which is shorter than the line then spoken.
    runtime.textView().setPicks({"Ask about work"});
    ASSERT_TRUE(runtime.startConversation("Pelk/Job", hero, pelk));
    EXPECT_TRUE(runtime.isConversationActive());
    EXPECT_EQ(runtime.variables().text("Conversation"), "Pelk/Job");
    // Entry 1 needs the flag MetPelk, which is not set: the first line is entry 2.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].entryId, 2);
    EXPECT_EQ(lines[0].speaker, pelk);
    EXPECT_EQ(lines[0].listener, hero);

    step(5);  // the line waits for continue
    EXPECT_EQ(lines.size(), 1u);
    runtime.pressContinue();
    step();  // the menu is shown and the scripted pick made
    EXPECT_EQ(transcript().back(), "Picked 1) Ask about work");
    EXPECT_EQ(lines.size(), 1u);
    step();  // the choice is reached: the player speaks the full text
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].text, "Any work for me?");
    EXPECT_TRUE(lines[1].playerLine);
    EXPECT_EQ(lines[1].speaker, hero);

    runtime.pressContinue();
    step();
    ASSERT_EQ(lines.size(), 3u);  // entry 5: its script takes the job
    EXPECT_EQ(runtime.quests().state("Fish Warehouse"), QuestState::Active);
    EXPECT_EQ(runtime.quests().entryState("Fish Warehouse", 1), QuestState::Success);
    EXPECT_EQ(runtime.quests().entryState("Fish Warehouse", 2), QuestState::Active);
    EXPECT_TRUE(flags["MetPelk"]);

    runtime.pressContinue();
    step();  // a single player reply without menu text is spoken directly
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[3].text, "Deal.");
    runtime.pressContinue();
    step();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_TRUE(lines[4].fieldExists("Bubble"));
    EXPECT_EQ(lines[4].field("Bubble"), "thought");
    // The field belongs to one entry and must not show up on its neighbour.
    EXPECT_FALSE(lines[3].fieldExists("Bubble"));
    EXPECT_TRUE(runtime.isConversationActive());
    runtime.pressContinue();
    step();  // no links left: the end clears the active flag before the notification
    EXPECT_FALSE(runtime.isConversationActive());
    EXPECT_EQ(events, (std::vector<std::string>{"started Pelk/Job", "ended Pelk/Job"}));
    EXPECT_EQ(bridge.events,
              (std::vector<std::string>{"start Pelk/Job -> Hero", "start Pelk/Job -> Pelk",
                                        "end Pelk/Job -> Hero", "end Pelk/Job -> Pelk"}));
    // Per-line notifications reached both participants.
    EXPECT_EQ(bridge.lines[0], "Pelk: You look like someone who needs money.");
    // The name in front is the receiver, not the speaker: Pelk says this line, and Hero is
    // notified of it too.
    EXPECT_EQ(bridge.lines[1], "Hero: You look like someone who needs money.");

    // The second time the flag is set: entry 1, then 10 (money below 100), then 11.
    lines.clear();
    // Lines no longer wait, so five steps are enough to play all three and reach the end without a
    // press.
    runtime.textView().setWaitsForContinue(false);
    ASSERT_TRUE(runtime.startConversation("Pelk/Job", hero, pelk));
    step(5);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].entryId, 1);
    EXPECT_EQ(lines[1].entryId, 10);
    EXPECT_EQ(lines[2].entryId, 11);
    EXPECT_FALSE(runtime.isConversationActive());
}

// Here the pick is a menu number instead of a text. The entry whose script takes the job is never
// reached, so the quest stays unassigned.
TEST_F(ConversationTest, LeavingFromTheMenuEndsTheConversation) {
    runtime.textView().setPicks({"2"});
    ASSERT_TRUE(runtime.startConversation("Pelk/Job", hero, pelk));
    step(4);
    EXPECT_EQ(lines.back().text, "Not today.");
    EXPECT_FALSE(runtime.isConversationActive());
    EXPECT_EQ(runtime.quests().state("Fish Warehouse"), QuestState::Unassigned);
}

TEST_F(ConversationTest, LinesAreInTheCurrentLanguage) {
    // The language must be set before the start, since the first line is delivered inside that
    // call. Both the text and the speaker's name are translated.
    runtime.setLanguage("ru");
    ASSERT_TRUE(runtime.startConversation("Pelk/Job", hero, pelk));
    EXPECT_EQ(lines[0].text, "Похоже, тебе нужны деньги.");
    EXPECT_EQ(lines[0].speakerName, "Пелк");
    EXPECT_EQ(transcript().back(), "Пелк: Похоже, тебе нужны деньги.");
}

TEST_F(ConversationTest, ALuaErrorIsLoggedWithTheConversationAndEntryAndCountsAsFalse) {
    runtime.unregisterFunction("GlobalVarCondition");  // entry 1's condition now fails
    // Entry 1's condition is evaluated during the start call, so the capture has to exist before
    // it.
    engine::LogCapture log;
    ASSERT_TRUE(runtime.startConversation("Pelk/Job", hero, pelk));
    EXPECT_EQ(log.count(engine::LogLevel::Error,
                        "Lua error in the condition of conversation 'Pelk/Job' entry 1"),
              1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].entryId, 2);  // the conversation goes on
}

// Refusals come in two kinds, each with its own warning: an unknown title, which leaves nothing
// active, and a second start, which leaves the running conversation untouched. Once that one is
// stopped, the title refused before starts normally.
TEST_F(ConversationTest, OneConversationAtATimeAndUnknownTitlesStartNothing) {
    engine::LogCapture log;
    EXPECT_FALSE(runtime.startConversation("Pelk/Nothing", hero, pelk));
    EXPECT_FALSE(runtime.isConversationActive());
    EXPECT_EQ(log.count(engine::LogLevel::Warning,
                        "Conversation 'Pelk/Nothing' is not in the dialogue database"),
              1);
    ASSERT_TRUE(runtime.startConversation("Pelk/Job", hero, pelk));
    EXPECT_FALSE(runtime.startConversation("Pelk/Walk", hero, pelk));
    EXPECT_EQ(log.count(engine::LogLevel::Warning,
                        "'Pelk/Walk' not started: conversation 'Pelk/Job' is active"),
              1);
    EXPECT_EQ(runtime.activeConversation(), "Pelk/Job");
    runtime.stopConversation();
    EXPECT_FALSE(runtime.isConversationActive());
    EXPECT_EQ(events.back(), "ended Pelk/Job");
    EXPECT_TRUE(runtime.startConversation("Pelk/Walk", hero, pelk));
}

TEST_F(ConversationTest, ACutSceneLineWaitsForGoAndGoesOnOnlyWhenItArrives) {
    // The sequence addresses an object by this name as soon as the conversation starts, so it has
    // to be known to the bridge beforehand.
    bridge.add("PelkPath");
    ASSERT_TRUE(runtime.startConversation("Pelk/Walk", hero, pelk));
    EXPECT_TRUE(runtime.variables().boolean("System.PauseOff"));
    // The time-0 command ran inside the start call.
    EXPECT_EQ(bridge.calls, (std::vector<std::string>{"PelkPath/TimelineMover.StartIndexPos(0)"}));
    // Fifty steps of 0.02 s make one second; time alone does not finish a line whose sequence
    // waits for a message.
    step(50);
    EXPECT_EQ(runtime.activeEntry(), 1);
    runtime.sendSequenceMessage("go");
    EXPECT_EQ(runtime.activeEntry(), 1);  // never re-entrant: the next update goes on
    step();
    EXPECT_EQ(runtime.activeEntry(), 2);
    // The message that released entry 1 is used up, so entry 2 waits for one of its own.
    step(50);
    EXPECT_EQ(runtime.activeEntry(), 2);
}

// Both messages fall within entry 1's wait. If the second were kept, entry 2 would be skipped as
// soon as it began.
TEST_F(ConversationTest, ADoubleGoInOneStepAdvancesExactlyOneEntry) {
    bridge.add("PelkPath");
    ASSERT_TRUE(runtime.startConversation("Pelk/Walk", hero, pelk));
    // A path point with StopHere and ContinueDialogueAfterThis sends "go" twice in one step.
    runtime.sendSequenceMessage("go");
    runtime.sendSequenceMessage("go");
    step();
    EXPECT_EQ(runtime.activeEntry(), 2);
    EXPECT_EQ(lines.back().text, "Careful, the floor is wet here.");
    step(10);
    EXPECT_EQ(runtime.activeEntry(), 2);  // its own "go" is still awaited
    runtime.sendSequenceMessage("go");
    step();
    EXPECT_EQ(runtime.activeEntry(), 3);
    EXPECT_FALSE(runtime.variables().boolean("System.PauseOff"));
    // One second is 50 steps: after 49 of them 0.98 s have passed and the line still holds, and
    // two more bring it to 1.02 s.
    step(49);  // Delay(1) at 0.02 s a frame
    EXPECT_TRUE(runtime.isConversationActive());
    step(2);
    EXPECT_FALSE(runtime.isConversationActive());
}

// Leaving a line takes both a finished sequence and a press, in either order. Entry 1 gets the
// press first and the message later; entry 2 gets them the other way round.
TEST_F(ConversationTest, ContinueDoesNotCutASequenceShort) {
    bridge.add("PelkPath");
    runtime.textView().setWaitsForContinue(true);
    ASSERT_TRUE(runtime.startConversation("Pelk/Walk", hero, pelk));
    runtime.pressContinue();
    step(5);
    EXPECT_EQ(runtime.activeEntry(), 1);  // the sequence still waits for "go"
    runtime.sendSequenceMessage("go");
    step(2);
    EXPECT_EQ(runtime.activeEntry(), 2);  // the early press counted once the sequence ended
    runtime.sendSequenceMessage("go");
    step(3);
    EXPECT_EQ(runtime.activeEntry(), 2);  // a new line needs a new press
    runtime.pressContinue();
    step();
    EXPECT_EQ(runtime.activeEntry(), 3);
}

// A sequence left playing after the stop could still act on the scene, so the count has to drop to
// zero at once.
TEST_F(ConversationTest, StoppingMidLineStopsItsSequence) {
    bridge.add("PelkPath");
    ASSERT_TRUE(runtime.startConversation("Pelk/Walk", hero, pelk));
    EXPECT_EQ(runtime.sequencer().playingCount(), 1u);
    runtime.stopConversation();
    EXPECT_EQ(runtime.sequencer().playingCount(), 0u);
    EXPECT_EQ(transcript().back(), "End");
}

TEST_F(ConversationTest, ResumingGoesOnFromAnEntrysLinks) {
    // The last argument names an entry that is treated as already played: its links are followed,
    // but its line is not shown again. After entry 5 that leads straight to "Deal.".
    ASSERT_TRUE(runtime.startConversation("Pelk/Job", hero, pelk, 5));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "Deal.");
    EXPECT_EQ(runtime.quests().state("Fish Warehouse"),
              QuestState::Unassigned);  // 5's script did not run
    runtime.stopConversation();
    engine::LogCapture log;
    EXPECT_FALSE(runtime.startConversation("Pelk/Job", hero, pelk, 42));
    EXPECT_EQ(log.count(engine::LogLevel::Warning, "has no entry 42"), 1);
}

// The stop happens while the start call is still delivering the first line. The call still reports
// success, though the conversation is over when it returns, and later steps must not bring another
// line.
TEST_F(ConversationTest, AListenerMayStopTheConversationDuringALine) {
    runtime.addLineListener([this](const Line&) { runtime.stopConversation(); });
    ASSERT_TRUE(runtime.startConversation("Pelk/Job", hero, pelk));
    EXPECT_FALSE(runtime.isConversationActive());
    step(3);
    EXPECT_EQ(lines.size(), 1u);
}

// A view owned by a scene object that may be destroyed while the runtime still knows it.
class CountingView : public dialogue::DialogueView {
public:
    void showLine(const Line&) override { ++shown; }
    // Keeps the callback instead of answering, so the test decides when a choice is made and with
    // which number.
    void showResponses(const Line*, const std::vector<dialogue::Response>&,
                       dialogue::ChooseResponse choose) override {
        pending = std::move(choose);
    }
    int shown = 0;
    dialogue::ChooseResponse pending;
};

TEST_F(ConversationTest, TheChosenViewServesTheNextConversationsAndADestroyedOneFallsBack) {
    auto view = std::make_unique<CountingView>();
    // The runtime gets a plain pointer; the test keeps ownership and can destroy the view at any
    // moment.
    runtime.setView(view.get());
    ASSERT_TRUE(runtime.startConversation("Pelk/Job", hero, pelk));
    EXPECT_EQ(view->shown, 1);
    step();
    ASSERT_TRUE(view->pending);
    view->pending(7);  // no such response: ignored with a warning
    step();
    EXPECT_TRUE(runtime.isConversationActive());
    // The rejected number did not use up the menu, so the same callback still accepts a valid one.
    view->pending(1);
    step();
    EXPECT_EQ(view->shown, 2);
    view.reset();  // destroyed mid-conversation
    step(3);       // the built-in text view takes over
    EXPECT_FALSE(runtime.isConversationActive());
    EXPECT_EQ(transcript().back(), "End");
}

}  // namespace
