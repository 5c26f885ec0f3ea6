// ParametrChange: the distance mapped each frame, and the look factor moved by routines that
// never stop or merge.
#include "game/effects/parametr_change.h"

#include <gtest/gtest.h>

#include "engine/layered/look_parameter.h"
#include "tests/game/effects/layered_effects_fixture.h"

namespace layered_test {
namespace {

// That is 0.008, and the expected factors below are written as a start value plus or minus a
// number of these steps.
constexpr float kStep = 0.4f * 0.02f;  // one routine step in a 0.02 s frame

std::string lookScene(float targetX, float factor, const std::string& fields = "",
                      bool withLook = true, bool withTarget = true) {
    // Leaving out the look or the target gives the scenes for a component that lacks one of them.
    // `fields` is pasted in after the component's own entries, so it must begin with a comma.
    std::string look = withLook
                           ? R"({"type": "LookParameter", "parameterId": "AngleX", "factor": )" +
                                 std::to_string(factor) + "},"
                           : "";
    std::string target = withTarget ? R"(, "target": 2)" : "";
    return R"({"objects": [
      {"id": 1, "name": "Model", "components": [)" +
           look + R"({"type": "ParametrChange")" + target + fields + R"(}]},
      {"id": 2, "name": "Target", "position": [)" +
           std::to_string(targetX) + R"(, 0, 0]}]})";
}

class ParametrChangeTest : public testing::Test {
protected:
    // The pointers belong to the loaded scene and must be fetched after it. `look` is null when
    // the scene was built without one.
    void build(const std::string& scene) {
        world.load(scene);
        change = world.object("Model").getComponent<game::ParametrChange>();
        look = world.object("Model").getComponent<engine::LookParameter>();
    }
    EffectsWorld world;
    game::ParametrChange* change = nullptr;
    engine::LookParameter* look = nullptr;
};

TEST_F(ParametrChangeTest, DistanceMapsIntoTheRangeAndPicksTheDirection) {
    struct Case {
        const char* name;
        float distance;
        std::string fields;
        // The results fit 1 + 29 x distance / 30, held at 30: 0.3 gives 1.29 and 0.32 gives about
        // 1.309. The direction changes at 1.3, so these two distances sit just either side of it.
        float value;
        // Starting at 3 leaves room both ways, as rising ends at 16 and falling at 1.5.
        float factorAfterOneFrame;  // from 3
    } cases[] = {
        {"0.3 away enters", 0.3f, "", 1.29f, 3 + 2 * kStep},
        {"0.32 away leaves", 0.32f, "", 1.3093333f, 3 - 2 * kStep},
        {"beyond maxDistance", 50, "", 30, 3 - 2 * kStep},
        {"maxDistance 0 keeps minDistance", 5, R"(, "maxDistance": 0)", 1, 3 + 2 * kStep},
    };
    for (const Case& c : cases) {
        EffectsWorld w;
        w.load(lookScene(c.distance, 3, c.fields));
        auto* pc = w.object("Model").getComponent<game::ParametrChange>();
        w.w.world.frames(1);
        EXPECT_NEAR(pc->currentValue, c.value, 1e-5f) << c.name;
        EXPECT_NEAR(w.object("Model").getComponent<engine::LookParameter>()->factor,
                    c.factorAfterOneFrame, 1e-5f)
            << c.name << ": a step at the start and one at the end of the first frame";
    }
}

TEST_F(ParametrChangeTest, EveryFramesRoutineAddsItsStepsAndOldOnesPushOnAfterAFlip) {
    // The factor starts at 1, below the falling bound of 1.5, and stays below it throughout. That
    // is what makes the falling routine end without a step after the target moves.
    build(lookScene(0.3f, 1));
    // Frame n runs n routines at its end plus the new one's first step: 2, then 3 steps.
    world.w.world.frames(1);
    EXPECT_NEAR(look->factor, 1 + 2 * kStep, 1e-5f);
    world.w.world.frames(1);
    EXPECT_NEAR(look->factor, 1 + 5 * kStep, 1e-5f);
    // The target moves out: the new routine finds the factor below 1.5 and ends at once, and
    // the two rising ones go on.
    world.object("Target").transform().setPosition({0.32f, 0, 0});
    world.w.world.frames(1);
    EXPECT_FALSE(change->currentValue <= 1.3f);
    // The third frame adds two steps, one from each rising routine that is still running, although
    // the distance now asks for falling.
    EXPECT_NEAR(look->factor, 1 + 7 * kStep, 1e-5f);
}

TEST_F(ParametrChangeTest, TheBoundIsTestedBeforeEachStepSoTheLastStepMayPassIt) {
    // Starting at 15.996, the bound is not reached yet, so a step of 0.008 is taken and ends at
    // 16.004. The test at the end of the frame then stops the routine.
    build(lookScene(0.3f, 16 - kStep / 2));
    world.w.world.frames(1);
    EXPECT_NEAR(look->factor, 16 + kStep / 2, 1e-4f) << "one step past 16, then the routine ends";
    world.w.world.frames(1);
    EXPECT_NEAR(look->factor, 16 + kStep / 2, 1e-4f) << "the new routine finds it at the bound";
}

TEST_F(ParametrChangeTest, WithoutATargetItWarnsOnceAndMapsNothing) {
    build(lookScene(0.3f, 3, R"(, "minDistance": 2)", true, false));
    // Three frames, so a warning given on each frame would be counted three times.
    world.w.world.frames(3);
    EXPECT_EQ(change->currentValue, 2) << "start set it to minDistance";
    EXPECT_EQ(look->factor, 3);
    EXPECT_EQ(world.log.count(engine::LogLevel::Warning, "ParametrChange on 'Model' has no target"),
              1);
}

TEST_F(ParametrChangeTest, WithoutALookParameterItStillMaps) {
    build(lookScene(0.3f, 3, "", false));
    world.w.world.frames(1);
    // The missing part must not stop the frame's work: the distance is still mapped to 1.29
    // although there is no factor to move.
    EXPECT_EQ(change->Look.get(), nullptr);
    EXPECT_NEAR(change->currentValue, 1.29f, 1e-5f);
}

}  // namespace
}  // namespace layered_test
