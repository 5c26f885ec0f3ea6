// Clip events: methods called through the registry once per pass of the playhead.
#include <gtest/gtest.h>

#include "animation_world.h"
#include "engine/core/log.h"

namespace engine::test {
namespace {

// Records the method calls made by clip events, so that tests can compare their number and order
// with how far the playhead moved. The fixture registers the methods by name, since events name
// them as text, and adds a receiver next to the controller. Tests then choose a state and advance
// the controller directly by chosen steps. Two of the methods act back on the controller from
// inside an event, which checks that an update can be cut short.
struct Receiver : Component {
    std::vector<std::string> calls;
    void Mark(std::string s) { calls.push_back(s); }
    void Count(int n) { calls.push_back("count " + std::to_string(n)); }
    void Ping() { calls.push_back("ping"); }
    // Has to be filled in before an event calls Swap, which hands it to the controller.
    std::shared_ptr<const ControllerAsset> next;
    void Swap() {
        calls.push_back("swap");
        getComponent<AnimationController>()->setAsset(next);  // the old asset may die here
    }
    void StopAnimating() {
        calls.push_back("stop");
        getComponent<AnimationController>()->setEnabled(false);
    }
};

// A second type with a method of the same name, to show that one event reaches both components.
struct OtherReceiver : Component {
    int pings = 0;
    void Ping() { ++pings; }
};

// The events of `loop` are listed out of time order, with 0.5 before 0, while the tests expect
// "start" first.
const char* kEvents = R"({
  "clips": [
    {"name": "loop", "length": 1, "events": [
      {"time": 0.5, "method": "Mark", "argument": "half"},
      {"time": 0, "method": "Mark", "argument": "start"}]},
    {"name": "once", "length": 0.5, "loop": false, "events": [{"time": 0.5, "method": "Mark", "argument": "end"}]},
    {"name": "kinds", "length": 1, "events": [
      {"time": 0.1, "method": "Count", "argument": 7},
      {"time": 0.2, "method": "Ping"},
      {"time": 0.3, "method": "Nobody"}]},
    {"name": "stopper", "length": 1, "events": [
      {"time": 0.1, "method": "StopAnimating"}, {"time": 0.2, "method": "Mark", "argument": "after"}]}
  ],
  "states": [
    {"name": "Loop", "clip": "loop"}, {"name": "Once", "clip": "once"},
    {"name": "Kinds", "clip": "kinds"}, {"name": "Stopper", "clip": "stopper"}
  ]
})";

class ClipEventsTest : public ::testing::Test {
protected:
    ClipEventsTest() {
        world.engine.registry()
            .add<Receiver>("Receiver")
            .method("Mark", &Receiver::Mark)
            .method("Count", &Receiver::Count)
            .method("Ping", &Receiver::Ping)
            .method("StopAnimating", &Receiver::StopAnimating)
            .method("Swap", &Receiver::Swap);
        world.engine.registry()
            .add<OtherReceiver>("OtherReceiver")
            .method("Ping", &OtherReceiver::Ping);
        // `c` can be used here because members with initialisers are built before the constructor
        // body runs.
        receiver = c.gameObject().addComponent<Receiver>();
    }
    // Leaves the state at time 0 with an empty record, so whatever was logged while getting there
    // does not count.
    void start(const char* state) {
        c.play(state, 0, 0);
        c.advance(0);
        receiver->calls.clear();
    }
    // Must stay declared before `c`, whose initialiser uses it; members are built in the order of
    // declaration.
    AnimationWorld world;
    AnimationController& c = world.controller("Hero", world.controllerAsset(kEvents));
    Receiver* receiver = nullptr;
};

using Calls = std::vector<std::string>;

TEST_F(ClipEventsTest, FireOncePerPassAtFrameBoundariesThatHitThemExactly) {
    c.advance(0);  // time stands still: nothing is passed yet
    EXPECT_TRUE(receiver->calls.empty());
    // 0.25 has an exact binary form, so the sums carry no rounding. The event at 0 fires in the
    // first step that moves, and again at 1.0, which begins the second pass.
    for (int i = 0; i < 4; ++i) c.advance(0.25f);  // lands exactly on 0.5 and 1.0
    EXPECT_EQ(receiver->calls, (Calls{"start", "half", "start"}));
    // Moves on from exactly 1.0. The start event fired on arrival there and must not fire again on
    // leaving.
    c.advance(0.25f);
    EXPECT_EQ(receiver->calls.size(), 3u);
}

TEST_F(ClipEventsTest, FireOncePerPassWhenOneStepIsLongerThanTheClip) {
    start("Loop");
    c.advance(0.1f);
    receiver->calls.clear();
    c.advance(3.2f);  // 0.1 -> 3.3: passes 0.5, 1, 1.5, 2, 2.5, 3
    EXPECT_EQ(receiver->calls, (Calls{"half", "start", "half", "start", "half", "start"}));
}

TEST_F(ClipEventsTest, ANonLoopingClipFiresItsEndEventOnce) {
    start("Once");
    // Runs far past the 0.5 s clip in one step, then on again, so a repeat of the end event would
    // show in either call.
    c.advance(3.0f);
    c.advance(1.0f);
    EXPECT_EQ(receiver->calls, Calls{"end"});
}

TEST_F(ClipEventsTest, ArgumentsReachEveryComponentWithTheMethod) {
    auto* other = c.gameObject().addComponent<OtherReceiver>();
    LogCapture log;
    start("Kinds");
    c.advance(0.5f);
    // Takes the time from 0.5 to 1.5 and so passes 0.1, 0.2 and 0.3 of the second loop. Calls
    // double, but the warning about the event without a receiver stays at one.
    c.advance(1.0f);
    EXPECT_EQ(receiver->calls, (Calls{"count 7", "ping", "count 7", "ping"}));
    EXPECT_EQ(other->pings, 2);
    EXPECT_EQ(log.count(LogLevel::Warning, "event 'Nobody' of clip 'kinds' has no receiver"), 1);
}

TEST_F(ClipEventsTest, AnEventThatDisablesTheControllerEndsTheUpdate) {
    start("Stopper");
    // The step covers both events, at 0.1 and 0.2. The first disables the controller, so "after"
    // must not be recorded.
    c.advance(0.5f);
    EXPECT_EQ(receiver->calls, Calls{"stop"});
}

TEST_F(ClipEventsTest, AnEventThatReplacesTheAssetEndsTheUpdateAndTheNewAssetStartsFresh) {
    auto swapping = world.controllerAsset(R"({"clips": [{"name": "s", "length": 1, "events": [
        {"time": 0.1, "method": "Swap"}, {"time": 0.2, "method": "Mark", "argument": "late"}]}],
        "states": [{"name": "Swapping", "clip": "s"}]})");
    // Set before the advance, as the Swap event reads it in the middle of the update.
    receiver->next = world.controllerAsset(kEvents);
    c.setAsset(swapping);
    swapping.reset();  // the controller holds the only reference
    c.advance(0.5f);
    EXPECT_EQ(receiver->calls, Calls{"swap"});
    EXPECT_EQ(c.currentStateName(), "Loop");
    // The rest of the 0.5 s step is dropped and not spent on the new asset, which stands at the
    // start of its first state.
    EXPECT_EQ(c.currentStateNormalisedTime(), 0.0f);
}

}  // namespace
}  // namespace engine::test
