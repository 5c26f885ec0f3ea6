// Scripted draws: a Random with a ScriptedRandom attached hands out the queued values, clamped
// into each range asked for, records every draw, and falls back to its seed when the queue runs
// dry.
#include "engine/core/scripted_random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using engine::Random;
using engine::ScriptedRandom;

TEST(ScriptedRandom, HandsOutQueuedValuesClampedIntoEachRange) {
    struct Case {
        const char* name;
        double queued;
        bool integer;
        double min, max;  // as passed to Random::range
        double expected;
    };
    // Float ranges clamp to both ends: 7 in -2 to 2 gives 2. Int ranges clamp to one below max: 5
    // in 0 to 5 gives 4. With min equal to max the result is min.
    const Case cases[] = {
        {"float inside", 0.25, false, 0, 1, 0.25},
        {"float below", -3, false, 0, 1, 0},
        {"float above", 7, false, -2, 2, 2},
        {"float NaN gives the low end", std::nan(""), false, 1, 2, 1},
        {"int inside", 3, true, 0, 5, 3},
        {"int at the excluded max", 5, true, 0, 5, 4},
        {"int truncates toward zero", 2.9, true, 0, 5, 2},
        {"int below", -10, true, 1, 4, 1},
        {"int empty range", 9, true, 4, 4, 4},
        {"reversed bounds are swapped first", 0.5, false, 1, 0, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Random random(1);
        ScriptedRandom script;
        // The generator gets the script's address, so the script has to exist for as long as draws
        // go through it.
        random.setSource(&script);
        script.push(c.queued);
        // The two arms share the type float, which holds the expected values exactly.
        const double got = c.integer ? random.range(int(c.min), int(c.max))
                                     : random.range(float(c.min), float(c.max));
        EXPECT_EQ(got, c.expected);
        // A clamped value is used up like one that fits.
        EXPECT_EQ(script.pending(), 0u);
    }
}

TEST(ScriptedRandom, EndsOfTheRange) {
    Random random;
    ScriptedRandom script;
    random.setSource(&script);
    // An end is queued without a number and takes its value from the range it meets, so the same
    // two calls serve floats and ints.
    script.pushLowest();
    script.pushHighest();
    script.pushLowest();
    script.pushHighest();
    EXPECT_EQ(random.range(-200.0f, 200.0f), -200.0f);
    EXPECT_EQ(random.range(-150.0f, 150.0f), 150.0f);
    EXPECT_EQ(random.range(2, 6), 2);
    EXPECT_EQ(random.range(2, 6), 5) << "the highest int below the excluded max";
}

TEST(ScriptedRandom, RecordsEveryDrawAndFallsBackToTheSeed) {
    Random scripted(42), plain(42);
    ScriptedRandom script;
    scripted.setSource(&script);
    script.push(1);
    // A scripted value leaves the seeded generator where it was; otherwise the next draw would not
    // agree with plain, which has drawn nothing yet.
    EXPECT_EQ(scripted.range(0, 5), 1);
    // The queue is empty: the seeded generator draws, exactly as without a script.
    EXPECT_EQ(scripted.range(0, 1000), plain.range(0, 1000));
    EXPECT_EQ(scripted.range(0.0f, 1.0f), plain.range(0.0f, 1.0f));

    ASSERT_EQ(script.draws().size(), 3u);
    const ScriptedRandom::Draw& first = script.draws()[0];
    EXPECT_TRUE(first.integer);
    EXPECT_EQ(first.min, 0);
    // The bounds are recorded as passed, with max still the excluded one.
    EXPECT_EQ(first.max, 5);
    EXPECT_EQ(first.scripted, 1.0);
    EXPECT_EQ(script.draws()[1].max, 1000);
    // No scripted value here: the seed supplied this draw.
    EXPECT_FALSE(script.draws()[1].scripted);
    EXPECT_FALSE(script.draws()[2].integer);

    scripted.setSource(nullptr);
    script.push(0);
    (void)scripted.range(0, 10);
    EXPECT_EQ(script.draws().size(), 3u) << "a detached script sees nothing";
    EXPECT_EQ(script.pending(), 1u);
}

}  // namespace
