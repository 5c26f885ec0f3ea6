// The timed-event component: a timer of scaled game time and its event.
#include "dialogue/timed_event.h"

#include <gtest/gtest.h>

#include "tests/support/test_world.h"

namespace {

constexpr float kDt = 0.0625f;  // exact in binary, so frame counts are exact

class TimedEventTest : public ::testing::Test {
protected:
    dialogue::TimedEvent* make(float duration, bool startOnEnable = true) {
        auto& o = world.scene().createObject("Timer");
        o.setActive(false);  // fields first, as scene data sets them before onEnable
        auto* t = o.addComponent<dialogue::TimedEvent>();
        t->duration = duration;
        t->startOnEnable = startOnEnable;
        t->onTimeReached.addListener([this] { ++fired; });
        o.setActive(true);
        return t;
    }
    void frames(int n) { world.frames(n, kDt); }

    testing_support::TestWorld world;
    int fired = 0;
};

TEST_F(TimedEventTest, FiresOnceWhenTheDurationOfScaledTimeHasPassed) {
    auto* timer = make(0.5f);
    frames(7);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(timer->timerRunning());
    frames(1);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(timer->timerRunning());
    frames(20);
    EXPECT_EQ(fired, 1);

    world.time().timeScale = 2;  // skip mode speeds it up
    timer->startTimer(0.5f);
    frames(3);
    EXPECT_EQ(fired, 1);
    frames(1);
    EXPECT_EQ(fired, 2);
}

TEST_F(TimedEventTest, EnablingStartsItAndDisablingStopsItWithoutFiring) {
    auto* timer = make(0.25f);
    frames(2);
    timer->setEnabled(false);
    frames(10);
    EXPECT_EQ(fired, 0);
    timer->setEnabled(true);  // a fresh timer of the full duration
    frames(3);
    EXPECT_EQ(fired, 0);
    frames(1);
    EXPECT_EQ(fired, 1);
    timer->startTimer(0.25f);
    timer->gameObject().setActive(false);
    timer->gameObject().setActive(true);  // enabled again: a new timer of `duration`
    frames(4);
    EXPECT_EQ(fired, 2);
}

TEST_F(TimedEventTest, StartTimerRestartsAndStopTimerCancels) {
    auto* timer = make(1, /*startOnEnable=*/false);
    frames(40);
    EXPECT_EQ(fired, 0) << "nothing starts without startOnEnable";
    timer->startTimer(0.25f);
    frames(2);
    timer->startTimer(0.25f);  // restarts from now
    frames(3);
    EXPECT_EQ(fired, 0);
    frames(1);
    EXPECT_EQ(fired, 1);
    timer->startTimer(0.25f);
    timer->stopTimer();
    frames(10);
    EXPECT_EQ(fired, 1);
}

TEST_F(TimedEventTest, AListenerMayStartTheNextTimer) {
    auto* timer = make(0.125f);
    timer->onTimeReached.addListener([&] {
        if (fired < 3) timer->startTimer(0.125f);
    });
    frames(20);
    EXPECT_EQ(fired, 3);
}

}  // namespace
