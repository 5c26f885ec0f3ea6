/*
 * Drives coroutines frame by frame in a TestWorld and compares the frames in which they resume.
 * startRoutine runs a body at once up to its first wait; from then on the scene resumes it as
 * frames pass, until it ends, is stopped, or its host's object is deactivated or destroyed.
 * Journal lines carry the frame count, so one comparison covers both order and timing.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/scene.h"
#include "tests/support/test_world.h"

namespace {

using engine::Component;
using engine::Routine;

class Host : public Component {};

struct Journal {
    std::vector<std::string> lines;
    void add(const std::string& s, const engine::Time& t) {
        lines.push_back(s + "@" + std::to_string(t.frameCount));
    }
};

// The coroutine keeps the references it is given across its waits, so the journal and the time
// must still exist whenever it resumes. The amount matters to kinds 1 and 2 alone.
Routine waitsOnce(Journal& j, engine::Time& t, int kind, double amount) {
    j.add("begin", t);
    switch (kind) {
        case 0: co_await engine::nextFrame(); break;
        case 1: co_await engine::seconds(amount); break;
        case 2: co_await engine::unscaledSeconds(amount); break;
        case 3: co_await engine::endOfFrame(); break;
        case 4: co_await engine::nextStep(); break;
    }
    j.add("end", t);
}

TEST(RoutineTest, EveryWaitKindUnderTimeScales) {
    struct Case {
        const char* name;
        int kind;
        double amount;
        float timeScale;
        std::vector<std::string> expected;
    };
    // Frames of 0.1 s; the routine starts during frame 1's frame pass.
    const std::vector<Case> cases = {
        {"next frame, scale 1", 0, 0, 1, {"begin@1", "end@2"}},
        {"next frame, scale 0", 0, 0, 0, {"begin@1", "end@2"}},
        {"seconds 0 resumes next frame", 1, 0, 1, {"begin@1", "end@2"}},
        {"seconds NaN resumes next frame", 1, std::nan(""), 1, {"begin@1", "end@2"}},
        {"unscaled seconds NaN resumes next frame", 2, std::nan(""), 1, {"begin@1", "end@2"}},
        {"seconds 0.3 at scale 1", 1, 0.3, 1, {"begin@1", "end@4"}},
        {"seconds 0.3 at scale 2", 1, 0.3, 2, {"begin@1", "end@3"}},
        {"seconds at scale 0 never end", 1, 0.3, 0, {"begin@1"}},
        {"unscaled seconds ignore scale 0", 2, 0.3, 0, {"begin@1", "end@4"}},
        {"end of frame resumes the same frame", 3, 0, 1, {"begin@1", "end@1"}},
        {"end of frame at scale 0", 3, 0, 0, {"begin@1", "end@1"}},
        {"next step at scale 1", 4, 0, 1, {"begin@1", "end@2"}},
        {"next step at scale 0 waits for a step", 4, 0, 0, {"begin@1"}},
        {"next step at scale 2: first step of the next frame", 4, 0, 2, {"begin@1", "end@2"}},
    };
    for (const auto& c : cases) {
        testing_support::TestWorld world;
        // One fixed step per frame at scale 1, two at scale 2 and none at scale 0, which is what
        // the next-step cases rest on.
        world.time().fixedDeltaTime = 0.1f;
        auto* host = world.scene().createObject("H").addComponent<Host>();
        Journal j;
        world.time().timeScale = c.timeScale;
        // Starts the routine from inside onFrame, so that its begin line falls in a frame pass and
        // an end-of-frame wait can still finish in that same frame.
        struct Starter : Component {
            std::function<void()> start;
            void onFrame() override {
                // The exchange empties start before calling it, so later frames do not start a
                // second routine.
                if (start) std::exchange(start, nullptr)();
            }
        };
        auto* starter = host->gameObject().addComponent<Starter>();
        starter->start = [&] { host->startRoutine(waitsOnce(j, world.time(), c.kind, c.amount)); };
        world.time().frameCount = 0;
        // Eight frames are more than the longest case needs. For 0.3 seconds at scale 2 the
        // routine begins in frame 1 and gains 0.2 per frame: 0.2 in frame 2, 0.4 in frame 3, where
        // it ends.
        world.frames(8, 0.1f);
        EXPECT_EQ(j.lines, c.expected) << c.name;
    }
}

Routine parent(Journal& j, engine::Time& t);
Routine child(Journal& j, engine::Time& t) {
    j.add("child begin", t);
    co_await engine::nextFrame();
    j.add("child end", t);
}
Routine parent(Journal& j, engine::Time& t) {
    j.add("parent begin", t);
    // The child runs at once to its own first wait, and the parent goes on in the frame in which
    // the child ends.
    co_await child(j, t);
    j.add("parent after child", t);
    co_await child(j, t);
    j.add("parent end", t);
}

TEST(RoutineTest, StartRunsToFirstWaitAndParentResumesWhenChildEnds) {
    testing_support::TestWorld world;
    auto* host = world.scene().createObject("H").addComponent<Host>();
    Journal j;
    world.frames(1);
    host->startRoutine(parent(j, world.time()));
    EXPECT_EQ(j.lines, (std::vector<std::string>{"parent begin@1", "child begin@1"}));
    world.frames(3);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"parent begin@1", "child begin@1", "child end@2",
                                                 "parent after child@2", "child begin@2", "child end@3",
                                                 "parent end@3"}));
    EXPECT_EQ(world.scene().routineCount(), 0u);
}

struct Guard {
    int* counter;
    ~Guard() { ++*counter; }
};

// The loop has no exit, so the guard's destructor can run just when the suspended coroutine itself
// is destroyed.
Routine forever(int& ticks, int& cleanups) {
    Guard g{&cleanups};
    for (;;) {
        ++ticks;
        co_await engine::nextFrame();
    }
}

TEST(RoutineTest, EndsOnDeactivationAndDestructionButNotOnDisable) {
    struct Case {
        const char* name;
        std::function<void(Host&)> act;
        bool keepsRunning;
    };
    const Case cases[] = {
        {"disable the component", [](Host& h) { h.setEnabled(false); }, true},
        {"deactivate the object", [](Host& h) { h.gameObject().setActive(false); }, false},
        {"deactivate the parent",
         [](Host& h) { h.gameObject().parent()->setActive(false); }, false},
        {"destroy the object", [](Host& h) { h.gameObject().destroy(); }, false},
        {"stop all routines", [](Host& h) { h.stopAllRoutines(); }, false},
    };
    for (const auto& c : cases) {
        testing_support::TestWorld world;
        auto& parentObj = world.scene().createObject("P");
        auto* host = world.scene().createObject("H", &parentObj).addComponent<Host>();
        int ticks = 0, cleanups = 0;
        host->startRoutine(forever(ticks, cleanups));
        world.frames(2);
        // One of these actions destroys the host's object, so the pointer is not used after this
        // line.
        c.act(*host);
        // One frame for the action to take effect before the ticks are sampled.
        world.frames(1);
        int before = ticks;
        world.frames(3);
        EXPECT_EQ(ticks > before, c.keepsRunning) << c.name;
        EXPECT_EQ(cleanups, c.keepsRunning ? 0 : 1) << c.name << ": the frame's cleanup runs once";
    }
}

Routine stopsItself(Host& h, int& after) {
    co_await engine::nextFrame();
    h.gameObject().setActive(false);
    ++after;  // code up to the next wait still runs
    co_await engine::nextFrame();
    ++after;
}

TEST(RoutineTest, DeactivatingItsOwnObjectFromInsideEndsItAtTheNextWait) {
    testing_support::TestWorld world;
    auto* host = world.scene().createObject("H").addComponent<Host>();
    int after = 0;
    host->startRoutine(stopsItself(*host, after));
    world.frames(4);
    // A 2 would mean that it resumed after the second wait, a 0 that it was cut off inside
    // setActive.
    EXPECT_EQ(after, 1);
    EXPECT_EQ(world.scene().routineCount(), 0u);
}

}  // namespace
