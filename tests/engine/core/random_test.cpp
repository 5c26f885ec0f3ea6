/*
 * Draws many values from a seeded generator and asserts that none leaves its range. Float ranges
 * may return both ends, int ranges leave out the upper one, and reversed bounds are swapped before
 * either rule applies. Fixed seeds make a failing run repeat exactly.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <vector>

namespace {
using engine::Random;

TEST(Random, FloatRangeIsInclusiveAndStaysInside) {
    Random r(7);
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < 20000; ++i) {
        float v = r.range(-2.0f, 3.0f);
        ASSERT_GE(v, -2.0f);
        ASSERT_LE(v, 3.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    // An even spread over a width of 5 puts about 40 of the 20000 draws within 0.01 of each end.
    EXPECT_LT(lo, -1.99f);
    EXPECT_GT(hi, 2.99f);

    // Bounds whose difference is not exact in float must not be overstepped either.
    for (int i = 0; i < 20000; ++i) {
        float v = r.range(0.1f, 0.3f);
        ASSERT_GE(v, 0.1f);
        ASSERT_LE(v, 0.3f);
    }
}

TEST(Random, FloatRangeOverTheWholeFloatLineStaysFinite) {
    Random r(3);
    float big = std::numeric_limits<float>::max();
    for (int i = 0; i < 1000; ++i) {
        // The width, twice the largest float, overflows to infinity if it is computed in float.
        float v = r.range(-big, big);
        ASSERT_TRUE(std::isfinite(v)) << v;
    }
}

TEST(Random, IntRangeExcludesMax) {
    Random r(11);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = r.range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    // Equality shows that the five values all turn up, not just that none is out of range.
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    int big = std::numeric_limits<int>::max(), small = std::numeric_limits<int>::min();
    for (int i = 0; i < 100; ++i) {
        // The width here is 2^32 - 1, which does not fit in an int.
        int v = r.range(small, big);
        ASSERT_LT(v, big) << "the full int range does not overflow";
    }
}

TEST(Random, ReversedAndEmptyRanges) {
    Random r(5);
    for (int i = 0; i < 500; ++i) {
        int v = r.range(3, -2);
        ASSERT_GE(v, -2) << "reversed bounds are swapped";
        ASSERT_LT(v, 3);
        float f = r.range(3.0f, -2.0f);
        ASSERT_GE(f, -2.0f);
        ASSERT_LE(f, 3.0f);
    }
    EXPECT_EQ(r.range(4, 4), 4) << "empty int range gives min";
    EXPECT_EQ(r.range(2.5f, 2.5f), 2.5f);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(r.range(4, 5), 4);
}

TEST(Random, SameSeedSameSequence) {
    auto draw = [](uint64_t seed) {
        Random r(seed);
        std::vector<float> out;
        for (int i = 0; i < 50; ++i) {
            out.push_back(r.range(0.0f, 1.0f));
            out.push_back(static_cast<float>(r.range(0, 1000)));
        }
        return out;
    };
    EXPECT_EQ(draw(42), draw(42));
    EXPECT_NE(draw(42), draw(43));
    // A draw is thrown away first, so that the seed call has a moved state to reset.
    Random r(42);
    (void)r.value();
    r.seed(42);
    EXPECT_EQ(r.range(0.0f, 1.0f), draw(42)[0]) << "reseeding restarts the sequence";
}

}  // namespace
