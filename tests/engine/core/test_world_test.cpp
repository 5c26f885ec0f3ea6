#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <cmath>

#include "tests/support/test_world.h"

namespace {

TEST(TestWorldTest, RunForCountsFramesAndRefusesADeltaThatIsNotPositive) {
    testing_support::TestWorld world;
    world.scene();
    world.runFor(0.1f, 0.02f);
    EXPECT_EQ(world.time().frameCount, 5u);
    EXPECT_NONFATAL_FAILURE(world.runFor(1.0f, 0.0f), "positive frame delta");
    EXPECT_NONFATAL_FAILURE(world.runFor(1.0f, std::nanf("")), "positive frame delta");
    world.runFor(std::nanf(""), 0.02f);
    EXPECT_EQ(world.time().frameCount, 5u) << "no frames for a NaN duration";
}

}  // namespace
