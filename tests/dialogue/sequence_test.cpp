/*
 * Checks the sequence script parser and the sequencer that plays its scripts. The first two tests
 * call the parser alone; the others go through a Runtime whose fixture adds a Mark command, which
 * appends its argument to a shared list so that the order of effects can be compared as strings.
 * Script time advances through step, but commands due at time zero already run inside the play
 * call. A message takes effect on waiting commands at the next update, not at the send, so many
 * tests look at the state on both sides of one step.
 */
#include <gtest/gtest.h>

#include <memory>

#include "dialogue/runtime.h"
#include "dialogue/sequence_script.h"
#include "engine/core/log.h"
#include "tests/support/dialogue_fixture.h"

namespace {

using dialogue::CommandResult;
using dialogue::Owner;
using dialogue::SequenceContext;

TEST(SequenceScript, ParsesCommandsArgumentsStartsAndEndMessages) {
    // The two adjacent literals form one script. They need the seq delimiter because the quoted
    // argument contains a parenthesis followed by a quote, which would end a plain raw string.
    auto r = dialogue::parseSequence(
        R"seq(Call(HeroPath, TimelineMover.StartIndexPos, 3); WaitFor(go)@1.5 ->"arrived here"; )seq"
        R"seq( Say("a, b; (c)", "q\"x") @ClosedSubtitle; Fade)seq");
    // Stops the test on a failed parse, since the lines below dereference the script.
    ASSERT_TRUE(r.script) << r.error;
    const auto& c = r.script->commands;
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(c[0].name, "Call");
    EXPECT_EQ(c[0].args,
              (std::vector<std::string>{"HeroPath", "TimelineMover.StartIndexPos", "3"}));
    EXPECT_EQ(c[1].args, (std::vector<std::string>{"go"}));
    EXPECT_DOUBLE_EQ(c[1].startTime, 1.5);
    EXPECT_EQ(c[1].endMessage, "arrived here");
    // Quotes protect the comma, semicolon and parentheses, so Say has two arguments and the script
    // still splits into four commands. The backslash before the inner quote is dropped.
    EXPECT_EQ(c[2].args, (std::vector<std::string>{"a, b; (c)", "q\"x"}));
    // What follows @ is a start time when it is a number, as in @1.5 above, and otherwise the
    // message that starts the command.
    EXPECT_EQ(c[2].startMessage, "ClosedSubtitle");
    EXPECT_EQ(c[3].name, "Fade");
    EXPECT_TRUE(c[3].args.empty());
}

TEST(SequenceScript, ErrorsNameThePosition) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Positions count from 1. "Delay(1" has 7 characters, so the missing parenthesis is reported
    // at 8, one past the end; in "Delay(1) Delay(2)" the second command begins at 10, and that is
    // where the separator was expected.
    const Case cases[] = {
        {"Delay(1", "at character 8: expected ')'"},
        {"Delay(1) Delay(2)", "at character 10: expected ';' between commands"},
        {"3Delay(1)", "at character 1: expected a command name"},
        {"Say(\"open", "at character 10: unterminated quoted text"},
        {"Delay(1)@", "at character 10: expected a start time or message"},
        {"Delay(1)->", "at character 11: expected a message"},
        {"Delay(1)@1.2.3", "at character 10: bad start time"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto r = dialogue::parseSequence(c.text);
        EXPECT_FALSE(r.script);
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
    }
    // Semicolons with nothing between them are skipped, so a script without commands is valid
    // rather than an error.
    EXPECT_TRUE(dialogue::parseSequence("  ;; ").script->commands.empty());
}

class SequenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        runtime.setSceneBridge(&bridge);
        // Mark is registered with an Owner that holds no token, unlike Shake further down, so no
        // object's destruction switches it off.
        runtime.registerCommand("Mark", Owner(), [this](const SequenceContext& ctx) {
            std::string s = ctx.args.empty() ? "" : ctx.args[0];
            marks.push_back(s);
            // A default result has no duration and no message to wait for, which makes the command
            // finish at once.
            return CommandResult{};
        });
    }
    // Makes separate updates rather than one long one: step(3) is three updates of 0.1, so
    // anything deferred to the next update gets its turn.
    void step(int frames = 1, double dt = 0.1) {
        for (int i = 0; i < frames; ++i) runtime.update(dt);
    }
    dialogue::Runtime runtime;
    testing_support::RecordingSceneBridge bridge;
    std::vector<std::string> marks;
};

TEST_F(SequenceTest, TimeZeroCommandsRunInsidePlayAndLaterOnesOnTime) {
    // The start times decide the order, not the place in the script: a has no time and runs inside
    // play, ahead of b, which is written first.
    auto id = runtime.playSequence("Mark(b)@0.25; Mark(a); Mark(c)@0.5");
    EXPECT_EQ(marks, (std::vector<std::string>{"a"}));
    EXPECT_TRUE(runtime.sequencer().isPlaying(id));
    step();  // 0.1
    EXPECT_EQ(marks.size(), 1u);
    // 0.25 lies between two updates, so b runs in the third one, when the time reaches 0.3.
    step(2);  // 0.3
    EXPECT_EQ(marks, (std::vector<std::string>{"a", "b"}));
    step(2);  // 0.5
    EXPECT_EQ(marks, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_FALSE(runtime.sequencer().isPlaying(id));
}

TEST_F(SequenceTest, ASequenceOfInstantCommandsHasEndedWhenPlayReturns) {
    auto id = runtime.playSequence("Mark(a); Send(x)");
    // The id is valid although the sequence is already over; 0 is what a script that does not
    // parse returns.
    EXPECT_NE(id, 0u);
    EXPECT_FALSE(runtime.sequencer().isPlaying(id));
    EXPECT_EQ(runtime.sequencer().playingCount(), 0u);
}

TEST_F(SequenceTest, DelayKeepsTheSequenceRunningAndSendsItsEndMessage) {
    // The waiter has to be playing before the message goes out, because messages are not kept for
    // later listeners.
    auto waiter = runtime.playSequence("WaitFor(done); Mark(after)@done");
    auto id = runtime.playSequence("Delay(0.3)->done");
    step(2);
    EXPECT_TRUE(runtime.sequencer().isPlaying(id));
    step();  // 0.3: the delay ends and sends "done"
    EXPECT_FALSE(runtime.sequencer().isPlaying(id));
    EXPECT_TRUE(marks.empty());  // woken, but it goes on at the next update
    step();
    EXPECT_EQ(marks, (std::vector<std::string>{"after"}));
    EXPECT_FALSE(runtime.sequencer().isPlaying(waiter));
}

TEST_F(SequenceTest, AWaitingSequenceGoesOnOnlyWhenItsMessageArrives) {
    auto id = runtime.playSequence("WaitFor(go); Mark(moved)@go");
    step(20);
    EXPECT_TRUE(runtime.sequencer().isPlaying(id));
    runtime.sendSequenceMessage("Go");  // messages compare exactly
    // Starts with the awaited text, so a prefix comparison would wake the sequence wrongly.
    runtime.sendSequenceMessage("gone");
    step(3);
    EXPECT_TRUE(runtime.sequencer().isPlaying(id));
    EXPECT_TRUE(marks.empty());
    runtime.sendSequenceMessage("go");
    EXPECT_TRUE(marks.empty());  // never at once
    EXPECT_TRUE(runtime.sequencer().isPlaying(id));
    step();
    EXPECT_EQ(marks, (std::vector<std::string>{"moved"}));
    EXPECT_FALSE(runtime.sequencer().isPlaying(id));
}

TEST_F(SequenceTest, AMessageSentBeforeAnyoneWaitsWakesNothing) {
    runtime.sendSequenceMessage("go");
    auto id = runtime.playSequence("WaitFor(go)");
    step(5);
    EXPECT_TRUE(runtime.sequencer().isPlaying(id));
    // A wait that starts later misses a message sent before it began.
    auto late = runtime.playSequence("WaitFor(go)@0.5");
    step();
    // Here late is only at 0.1 and its wait begins at 0.5, so this message wakes just the first
    // sequence.
    runtime.sendSequenceMessage("go");
    step();
    EXPECT_FALSE(runtime.sequencer().isPlaying(id));
    EXPECT_TRUE(runtime.sequencer().isPlaying(late));
    // Carries late well past 0.5. Its wait has begun by now, but the earlier message is not
    // replayed to it.
    step(10);
    EXPECT_TRUE(runtime.sequencer().isPlaying(late));
}

TEST_F(SequenceTest, AMessageSentDuringAnUpdateWakesItsWaitersAtTheNextOne) {
    // Played first and so advanced first. Without the deferral, the waiter would see the message
    // within the same update and mark too early.
    runtime.playSequence("Send(x)@0.1");
    auto waiter = runtime.playSequence("WaitFor(x); Mark(woken)@x");  // advanced after the sender
    step();
    EXPECT_TRUE(marks.empty());
    EXPECT_TRUE(runtime.sequencer().isPlaying(waiter));
    step();
    EXPECT_EQ(marks, (std::vector<std::string>{"woken"}));
    EXPECT_FALSE(runtime.sequencer().isPlaying(waiter));
}

TEST_F(SequenceTest, OneMessageWakesEveryWaiter) {
    auto a = runtime.playSequence("WaitFor(EnemySelected)");
    // There is no WaitFor here: a command that still waits for its start message is enough to keep
    // the sequence playing.
    auto b = runtime.playSequence("Mark(b)@EnemySelected");
    runtime.sendSequenceMessage("EnemySelected");
    step();
    EXPECT_FALSE(runtime.sequencer().isPlaying(a));
    EXPECT_FALSE(runtime.sequencer().isPlaying(b));
    EXPECT_EQ(marks, (std::vector<std::string>{"b"}));
}

TEST_F(SequenceTest, CallReachesANamedObjectOrTheSpeakerThroughTheBridge) {
    auto path = bridge.add("HeroPath");
    auto npc = bridge.add("Pelk");
    // The word speaker stands for the first object passed after the script, here Pelk, while
    // HeroPath is found by its name.
    runtime.playSequence(
        "Call(HeroPath, TimelineMover.StartIndexPos, 3); Call(speaker, CharMove.Stop)", npc, path);
    EXPECT_EQ(bridge.calls, (std::vector<std::string>{"HeroPath/TimelineMover.StartIndexPos(3)",
                                                      "Pelk/CharMove.Stop()"}));
    engine::LogCapture log;
    bridge.knownMethod = "TimelineMover.StartIndexPos";
    // Three different failures: an unknown object, a method the bridge does not know, and a name
    // without a dot. Each is logged once and does not keep the next command from being tried.
    runtime.playSequence("Call(Nobody, A.b); Call(HeroPath, Door.Open); Call(HeroPath, NoDot)");
    EXPECT_EQ(log.count(engine::LogLevel::Warning, "no object 'Nobody'"), 1);
    EXPECT_EQ(log.count(engine::LogLevel::Warning, "the object 'HeroPath' has no such method"), 1);
    EXPECT_EQ(log.count(engine::LogLevel::Warning, "'NoDot' is not Component.method"), 1);
}

TEST_F(SequenceTest, BadCommandsAreLoggedAndTheSequenceGoesOn) {
    engine::LogCapture log;
    // Both bad commands end at once, even the Delay, so Mark still runs inside play.
    auto id = runtime.playSequence("Unknown(1); Delay(soon); Mark(x)");
    EXPECT_EQ(marks, (std::vector<std::string>{"x"}));
    EXPECT_FALSE(runtime.sequencer().isPlaying(id));
    EXPECT_EQ(log.count(engine::LogLevel::Warning, "Sequence command 'Unknown' is not registered"),
              1);
    EXPECT_EQ(log.count(engine::LogLevel::Warning, "Delay(soon) needs a number of seconds"), 1);
    EXPECT_EQ(runtime.playSequence("Mark(("), 0u);
    EXPECT_EQ(log.count(engine::LogLevel::Error, "does not parse"), 1);
}

TEST_F(SequenceTest, CommandsOfAGoneOwnerDoNothing) {
    // The Owner holds the token weakly, so resetting this one shared pointer counts as the owner's
    // destruction.
    auto token = std::make_shared<int>(0);
    int calls = 0;
    runtime.registerCommand("Shake", Owner(std::weak_ptr<const void>(token)),
                            [&](const SequenceContext&) {
                                ++calls;
                                return CommandResult{1.0, {}};
                            });
    runtime.playSequence("Shake()");
    token.reset();
    engine::LogCapture log;
    auto id = runtime.playSequence("Shake()");
    // Still 1 from the first play: the second one logs a warning, skips the callback and ends
    // without the one second it would have lasted.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(runtime.sequencer().isPlaying(id));
    EXPECT_EQ(
        log.count(engine::LogLevel::Warning, "'Shake' was used after its owner was destroyed"), 1);
    // The name of a built-in command cannot be taken over; registration reports that by returning
    // false.
    EXPECT_FALSE(runtime.registerCommand("Delay", Owner(),
                                         [](const SequenceContext&) { return CommandResult{}; }));
}

TEST_F(SequenceTest, AGameCommandCanLastAndWait) {
    runtime.registerCommand("Walk", Owner(), [](const SequenceContext& ctx) {
        // The first field is a duration in seconds, the second a message to wait for. Walk()
        // therefore ends after two steps of 0.1, while Walk(arrived) lasts until that message
        // comes.
        return ctx.args.empty() ? CommandResult{0.2, {}} : CommandResult{0, ctx.args[0]};
    });
    auto timed = runtime.playSequence("Walk()");
    auto waiting = runtime.playSequence("Walk(arrived)");
    step();
    EXPECT_TRUE(runtime.sequencer().isPlaying(timed));
    step();
    EXPECT_FALSE(runtime.sequencer().isPlaying(timed));
    EXPECT_TRUE(runtime.sequencer().isPlaying(waiting));
    runtime.sendSequenceMessage("arrived");
    step();
    EXPECT_FALSE(runtime.sequencer().isPlaying(waiting));
}

TEST_F(SequenceTest, StopEndsASequenceWithoutItsEndMessages) {
    auto waiter = runtime.playSequence("WaitFor(done)");
    auto id = runtime.playSequence("Delay(1)->done");
    runtime.sequencer().stop(id);
    EXPECT_FALSE(runtime.sequencer().isPlaying(id));
    // Two seconds, twice the stopped delay. Had "done" been sent at the stop or at the original
    // end, the waiter would have finished.
    step(20);
    EXPECT_TRUE(runtime.sequencer().isPlaying(waiter));
}

TEST_F(SequenceTest, ACommandMayStopItsOwnSequence) {
    dialogue::SequenceId self = 0;
    runtime.registerCommand("Quit", Owner(), [&](const SequenceContext& ctx) {
        self = ctx.id;
        // The stop arrives while the sequencer is in the middle of running this very command, so
        // it must cope with a sequence ending under it.
        runtime.sequencer().stop(ctx.id);
        return CommandResult{};
    });
    // Delay(1) would keep the sequence alive beyond the five steps, so only Quit at 0.1 can
    // explain its end and the missing mark at 0.2.
    auto id = runtime.playSequence("Delay(1); Quit()@0.1; Mark(never)@0.2");
    step(5);
    EXPECT_EQ(self, id);
    EXPECT_FALSE(runtime.sequencer().isPlaying(id));
    EXPECT_TRUE(marks.empty());
}

}  // namespace

namespace {

/// What the sequencer's observers saw, one line per notification.
struct SequencerLog {
    // The listeners capture this and are not removed here, so the log must stay in place for as
    // long as the sequencer notifies.
    explicit SequencerLog(dialogue::Sequencer& s) {
        s.played.addListener([this](dialogue::SequenceId id, const std::string& text) {
            lines.push_back("play " + std::to_string(id) + ": " + text);
        });
        s.messageSent.addListener([this](const std::string& m) { lines.push_back("sent " + m); });
        s.messageDelivered.addListener([this](dialogue::SequenceId id, const std::string& m) {
            lines.push_back("delivered " + m + " to " + std::to_string(id));
        });
    }
    std::vector<std::string> lines;
};

}  // namespace

TEST_F(SequenceTest, ObserversSeePlaysAndMessagesSentAndDelivered) {
    SequencerLog seen(runtime.sequencer());
    auto waiter = runtime.playSequence("WaitFor(go); Mark(a)@go");
    auto sender = runtime.playSequence("Send(go)@0.1");
    EXPECT_EQ(runtime.playSequence("Mark("), 0u);  // does not parse: nothing played
    runtime.sendSequenceMessage("nobody");         // sent, taken by no one
    step();
    const std::string w = std::to_string(waiter), s = std::to_string(sender);
    // "sent nobody" comes before "sent go" because the latter is sent during the step. Delivery is
    // reported in that same step, although the woken commands go on only at the next update.
    EXPECT_EQ(seen.lines, (std::vector<std::string>{
                              "play " + w + ": WaitFor(go); Mark(a)@go",
                              "play " + s + ": Send(go)@0.1", "sent nobody", "sent go",
                              // both commands of the waiter listen for it: each takes it once
                              "delivered go to " + w, "delivered go to " + w}));
}

TEST_F(SequenceTest, AnObserverMayStopTheSequenceItIsToldOf) {
    // The played notification comes before the time-zero commands, so stopping here keeps even
    // Mark(a) from running. The play call still returns the id.
    runtime.sequencer().played.addListener(
        [this](dialogue::SequenceId id, const std::string&) { runtime.sequencer().stop(id); });
    auto id = runtime.playSequence("Mark(a); Mark(b)@0.1");
    EXPECT_TRUE(marks.empty()) << "stopped before its time-0 commands";
    EXPECT_FALSE(runtime.sequencer().isPlaying(id));
    step(2);
    EXPECT_TRUE(marks.empty());
}
