// CutscenePlayer: signals, activation and animation tracks, play / pause / stop / seek, the
// finished event, and bad timeline assets.
#include "engine/animation/cutscene_player.h"

#include <gtest/gtest.h>

#include "animation_world.h"
#include "engine/core/log.h"

namespace engine::test {
namespace {

// Signal receiver that turns each call into one line of text, appended in call order. Tests
// compare the whole list, so a missing, repeated or misordered signal shows up as a different
// sequence. The method names here are the ones registered in the fixture and named in the timeline
// JSON.
struct Mover : Component {
    std::vector<std::string> calls;
    void StartIndexPos(int i) { calls.push_back("start " + std::to_string(i)); }
    void Say(std::string s) { calls.push_back(s); }
    // A null object is recorded as "meet none", so an object argument that did not resolve would
    // show in the list and not crash the test.
    void Meet(SceneObject* o) { calls.push_back(std::string("meet ") + (o ? o->name() : "none")); }
};

// Second component with a Say method, placed on the same object as Mover. It shows whether a
// signal that names a component reaches other components as well.
struct Echo : Component {
    int says = 0;
    void Say(std::string) { ++says; }
};

// The Hero signals are listed out of time order (1.0, 0, 0.5) while the tests expect them in time
// order. The last signal track names no object, so it goes to the object that holds the player.
// Its signal sits exactly at the duration, which checks that the final instant is still played.
const char* kTimeline = R"({
  "duration": 2,
  "tracks": [
    {"type": "signal", "object": "Hero", "signals": [
      {"time": 1.0, "component": "Mover", "method": "Say", "args": ["one"]},
      {"time": 0, "method": "StartIndexPos", "args": [3]},
      {"time": 0.5, "method": "Meet", "args": [{"object": "Door"}]}]},
    {"type": "activation", "object": "Door", "clips": [{"start": 0.5, "end": 1.5}], "afterPlay": "revert"},
    {"type": "animation", "object": "Fader", "clips": [{"start": 1.0, "state": "FadeIn"}]},
    {"type": "signal", "name": "Director", "signals": [{"time": 2, "method": "Say", "args": ["end"]}]}
  ]
})";

// No default state is given, and the tests expect the first one, Hidden, at the start. FadeIn runs
// a clip of 0.5 s, so normalised time there is seconds divided by 0.5.
const char* kFaderController = R"({
  "clips": [{"name": "a", "length": 1}, {"name": "b", "length": 0.5}],
  "states": [{"name": "Hidden", "clip": "a"}, {"name": "FadeIn", "clip": "b"}]
})";

class CutsceneTest : public ::testing::Test {
protected:
    CutsceneTest() {
        // Signals find components and methods by these registered strings, so the names must match
        // those in the JSON.
        auto& reg = world.engine.registry();
        reg.add<Mover>("Mover")
            .method("StartIndexPos", &Mover::StartIndexPos)
            .method("Say", &Mover::Say)
            .method("Meet", &Mover::Meet);
        reg.add<Echo>("Echo").method("Say", &Echo::Say);
        hero = world.scene->createObject("Hero").addComponent<Mover>();
        echo = hero->gameObject().addComponent<Echo>();
        door = &world.scene->createObject("Door");
        fader = &world.controller("Fader", world.controllerAsset(kFaderController));
        auto& director = world.scene->createObject("Director");
        player = director.addComponent<CutscenePlayer>();
        directorMover = director.addComponent<Mover>();
        auto t = parseTimelineAsset(kTimeline, "intro.timeline.json");
        // A constructor cannot use the ASSERT macros, which return from the function, so a parse
        // failure is recorded here and setup goes on.
        EXPECT_TRUE(t) << t.error;
        player->setTimeline(t.asset);
        // Counts each finished event, which lets a test tell "once" from "again" and a natural end
        // from a stop.
        player->finished.addListener([this] { ++finishedCount; });
    }
    AnimationWorld world;
    Mover* hero = nullptr;
    Echo* echo = nullptr;
    SceneObject* door = nullptr;
    AnimationController* fader = nullptr;
    CutscenePlayer* player = nullptr;
    Mover* directorMover = nullptr;
    int finishedCount = 0;
};

using Calls = std::vector<std::string>;

TEST_F(CutsceneTest, TracksActAtTheirTimesAndTheEndIsReportedOnce) {
    struct Expect {
        double time;
        // Whole call list up to this time, not just the calls of the latest frame.
        Calls hero;
        bool doorActive;
        const char* faderState;
        bool playing;
    };
    // One row per frame of 0.25 s. The door's clip includes its start and excludes its end: active
    // at 0.5, inactive at 1.5. It is also inactive at 0.25, before the clip, although it was
    // active before play.
    const Expect steps[] = {
        {0.25, {"start 3"}, false, "Hidden", true},
        {0.5, {"start 3", "meet Door"}, true, "Hidden", true},
        {0.75, {"start 3", "meet Door"}, true, "Hidden", true},
        {1.0, {"start 3", "meet Door", "one"}, true, "FadeIn", true},
        {1.25, {"start 3", "meet Door", "one"}, true, "FadeIn", true},
        {1.5, {"start 3", "meet Door", "one"}, false, "FadeIn", true},
        {1.75, {"start 3", "meet Door", "one"}, false, "FadeIn", true},
        {2.0, {"start 3", "meet Door", "one"}, true, "FadeIn", false},  // reverted to active
    };
    player->play();
    for (const Expect& e : steps) {
        // 0.25 has an exact binary form, so the frames land on 0.5, 1.0 and 2.0 without rounding
        // drift and the boundary rows are true boundary checks.
        world.frame(0.25f);
        SCOPED_TRACE(testing::Message() << "t = " << e.time);
        EXPECT_NEAR(player->time(), e.time, 1e-6);
        EXPECT_EQ(hero->calls, e.hero);
        EXPECT_EQ(door->activeSelf(), e.doorActive);
        EXPECT_EQ(fader->currentStateName(), e.faderState);
        EXPECT_EQ(player->isPlaying(), e.playing);
    }
    EXPECT_EQ(echo->says, 0);  // "Say" at 1.0 names the Mover component only
    // The signal at 2 is sent in the same frame in which playing ends.
    EXPECT_EQ(directorMover->calls, Calls{"end"});
    EXPECT_EQ(finishedCount, 1);
    // Three more frames after the end must not raise the event again.
    world.frames(3, 0.25f);
    EXPECT_EQ(finishedCount, 1);
    // The state kept the timeline's clock and runs on: 1.75 s after its start at 1.0 (the end at
    // 2.0 and three frames more), at 0.5 s a pass.
    EXPECT_NEAR(fader->currentStateNormalisedTime(), 3.5f, 1e-5f);
}

TEST_F(CutsceneTest, PauseHoldsStopRewindsAndPlayAgainStartsOver) {
    player->play();
    world.frames(3, 0.25f);  // 0.75
    player->pause();
    // One second of frames while paused. Had the clock run on, it would have passed the signal at
    // 1.0 and reached 1.75.
    world.frames(4, 0.25f);
    EXPECT_NEAR(player->time(), 0.75, 1e-6);
    EXPECT_EQ(player->state(), CutscenePlayer::State::Paused);
    // Play after a pause resumes at 0.75, so this frame reaches 1.0 and adds "one" without sending
    // the two earlier signals again.
    player->play();
    world.frame(0.25f);
    EXPECT_EQ(hero->calls, (Calls{"start 3", "meet Door", "one"}));
    player->stop();
    // Exact comparison, because stop sets the time back to zero and leaves no accumulated
    // remainder.
    EXPECT_EQ(player->time(), 0.0);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_TRUE(door->activeSelf());  // reverted
    // A frame after the stop adds no call, so the count stays at three.
    world.frame(0.25f);
    EXPECT_EQ(hero->calls.size(), 3u);
    // Play after a stop starts from zero, so the signal at time 0 is sent a second time.
    player->play();
    world.frame(0.25f);
    EXPECT_EQ(hero->calls.back(), "start 3");
    // Stopping is not finishing: the event stays silent although the timeline was ended early.
    EXPECT_EQ(finishedCount, 0);
}

TEST_F(CutsceneTest, SeekingSkipsEarlierSignalsAndStartsTheClipUnderThePlayhead) {
    // The seek passes the signals at 0, 0.5 and 1.0, and none of them may be sent later. The
    // FadeIn clip began at 1.0, so it has to start partway in. If it began at the seek position,
    // the last check would read 0.25 / 0.5 = 0.5.
    player->setTime(1.25);
    player->play();
    world.frame(0.25f);  // 1.5
    EXPECT_TRUE(hero->calls.empty());
    EXPECT_EQ(fader->currentStateName(), "FadeIn");
    // Half a second into a clip of half a second.
    EXPECT_NEAR(fader->currentStateNormalisedTime(), 1.0f, 1e-5f);
}

// Calls stop on the player from inside a signal, that is, while the player is still in its own
// update. The player pointer must be set before the signal arrives, since Halt uses it unchecked.
struct Stopper : Component {
    CutscenePlayer* player = nullptr;
    int calls = 0;
    void Halt() {
        ++calls;
        player->stop();
    }
};

TEST_F(CutsceneTest, ASignalThatStopsThePlayerEndsItsUpdate) {
    world.engine.registry().add<Stopper>("Stopper").method("Halt", &Stopper::Halt);
    auto* stopper = player->gameObject().addComponent<Stopper>();
    stopper->player = player;
    // Both signals share the time 0.1 and go to the player's own object, where Stopper and a Mover
    // sit side by side. Halt is listed first, so "after" would be recorded if the update carried
    // on past the stop.
    auto t = parseTimelineAsset(R"({"tracks": [{"type": "signal", "signals": [
        {"time": 0.1, "method": "Halt"}, {"time": 0.1, "method": "Say", "args": ["after"]}]}]})",
                                "halt.json");
    ASSERT_TRUE(t) << t.error;
    player->setTimeline(t.asset);
    player->play();
    // One long frame covers both signals, so they fall due in the same update.
    world.frame(0.5f);
    EXPECT_EQ(stopper->calls, 1);
    EXPECT_TRUE(directorMover->calls.empty());
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(finishedCount, 0);
}

TEST_F(CutsceneTest, MissingObjectsAndMethodsAreReportedOnceAndSkipped) {
    auto t = parseTimelineAsset(R"({"tracks": [
        {"type": "activation", "object": "Nowhere", "clips": [{"start": 0, "end": 1}]},
        {"type": "signal", "object": "Hero", "signals": [{"time": 0, "method": "Fly"}, {"time": 0.1, "method": "Fly"}]},
        {"type": "animation", "object": "Fader", "clips": [{"start": 0, "state": "Gone"}]}]})",
                                "bad.json");
    // Parsing succeeds although the names lead nowhere: objects, methods and states are looked up
    // when the timeline plays, not when it is read.
    ASSERT_TRUE(t) << t.error;
    player->setTimeline(t.asset);
    // Binds the Hero track to an object explicitly. The track has no name of its own, so its
    // object's name serves as the key.
    player->bind("Hero", hero->gameObject().scene().find("Hero"));
    LogCapture log;
    player->play();
    world.frames(3, 0.1f);
    EXPECT_EQ(log.count(LogLevel::Warning,
                        "track 'Nowhere' drives object 'Nowhere', which does not exist"),
              1);
    // Two signals at 0 and 0.1 name the same absent method, yet one warning is logged.
    EXPECT_EQ(log.count(LogLevel::Warning, "signal 'Fly'"), 1);
    EXPECT_EQ(log.count(LogLevel::Warning, "has no state 'Gone'"), 1);
    EXPECT_TRUE(log.contains(
        LogLevel::Warning,
        "Cut-scene player on 'Director' (bad.json): track 'Nowhere' drives object 'Nowhere', "
        "which does not exist"));
    // The clip with an unknown state leaves the controller in the state it had.
    EXPECT_EQ(fader->currentStateName(), "Hidden");
}

TEST(TimelineAssetTest, BadAssetsNameTheFileAndTheItem) {
    struct Case {
        const char* name;
        const char* json;
        // Expected start of the error text, not all of it.
        const char* error;
    };
    // A track without a name is reported by its object, and one without either by its index, as in
    // 'track 0'.
    const Case cases[] = {
        {"unknown track type", R"({"tracks": [{"type": "audio", "object": "A", "clips": []}]})",
         "t.json: track 'A': unknown track type 'audio'"},
        {"end before start",
         R"({"tracks": [{"type": "activation", "object": "A", "clips": [{"start": 2, "end": 1}]}]})",
         "t.json: track 'A': clip 0: 'end' comes before 'start'"},
        {"signal without method", R"({"tracks": [{"type": "signal", "signals": [{"time": 1}]}]})",
         "t.json: track 'track 0': signal 0: 'method' is missing"},
        {"duration too short",
         R"({"duration": 1, "tracks": [{"type": "signal", "signals": [{"time": 2, "method": "M"}]}]})",
         "t.json: 'duration': 1 ends before the last item"},
        {"animation clip without state",
         R"({"tracks": [{"type": "animation", "object": "F", "clips": [{"start": 0}]}]})",
         "t.json: track 'F': clip 0: 'state' is missing"},
        {"two tracks of one name", R"({"tracks": [{"type": "signal", "object": "A", "signals": []},
          {"type": "signal", "object": "A", "signals": []}]})",
         "t.json: track 'A': two tracks share this name"},
        {"typo", R"({"tracks": [{"type": "signal", "signal": []}]})",
         "t.json: track 0: unknown key 'signal'"},
        {"not JSON", R"({"tracks": [)", "t.json: not valid JSON (byte"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto r = parseTimelineAsset(k.json, "t.json");
        EXPECT_FALSE(r);
        // rfind with position 0 can match only at the start, so this is a prefix test. It lets the
        // JSON row leave out the byte offset that follows "(byte".
        EXPECT_EQ(r.error.rfind(k.error, 0), 0u) << r.error;
    }
}

}  // namespace
}  // namespace engine::test
