/*
 * Tests the test harness itself: how many frames a run takes, how loaded data names a scene, and
 * that process-wide settings do not leak from one world into the next.
 */
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <cmath>

#include "engine/render/screen.h"
#include "engine/render/sorting_layers.h"
#include "tests/support/test_world.h"

namespace {

TEST(TestWorldTest, RunForCountsFramesAndRefusesADeltaThatIsNotPositive) {
    testing_support::TestWorld world;
    world.scene();
    // 0.1 s in steps of 0.02 s makes five frames.
    world.runFor(0.1f, 0.02f);
    EXPECT_EQ(world.time().frameCount, 5u);
    // The macro passes just when the call reports one non-fatal failure with this text, so the
    // refusal is tested without failing this test.
    EXPECT_NONFATAL_FAILURE(world.runFor(1.0f, 0.0f), "positive frame delta");
    // Ordered comparisons with NaN are false, so a plain test for zero or less would let it
    // through.
    EXPECT_NONFATAL_FAILURE(world.runFor(1.0f, std::nanf("")), "positive frame delta");
    world.runFor(std::nanf(""), 0.02f);
    EXPECT_EQ(world.time().frameCount, 5u) << "no frames for a NaN duration";
}

TEST(TestWorldTest, LoadJsonNamesTheSceneAfterTheData) {
    testing_support::TestWorld world;
    world.loadJson(R"({"name": "Cellar", "objects": [{"id": 1, "name": "Rat"}]})");
    EXPECT_EQ(world.scene().name(), "Cellar");
    EXPECT_EQ(world.scenes.activeSceneName(), "Cellar");
    // Into a scene that exists already: the objects join it, and it takes the data's name.
    engine::Scene* scene = &world.scene();
    // The id 1 is used again, yet Rat is still found below.
    world.loadJson(R"({"name": "Attic", "objects": [{"id": 1, "name": "Bat"}]})");
    EXPECT_EQ(&world.scene(), scene);
    EXPECT_EQ(world.scene().name(), "Attic");
    EXPECT_NE(world.scene().find("Rat"), nullptr);
    world.loadJson(R"({"objects": [{"id": 1, "name": "Owl"}]})");
    EXPECT_EQ(world.scene().name(), "Attic") << "no name in the data: the scene keeps its own";
}

TEST(TestWorldTest, EveryProcessWideValueIsBackToItsDefaultForTheNextWorld) {
    {
        // The block ends this world's life before the next one begins; the settings are static and
        // do not belong to either world.
        testing_support::TestWorld world;
        auto layers = engine::SortingLayers::fromJson(R"({"sortingLayers": ["Back", "Default"]})",
                                                      "layers.json");
        ASSERT_TRUE(layers.value);
        engine::SortingLayers::setProject(*layers.value);
        engine::Screen::setSize({320, 200});
    }
    testing_support::TestWorld next;
    EXPECT_FALSE(engine::SortingLayers::project().containsName("Back"));
    EXPECT_EQ(engine::SortingLayers::project().layers().size(), 1u);
    EXPECT_EQ(engine::Screen::size(), engine::Screen::kDefaultSize);
}

}  // namespace
