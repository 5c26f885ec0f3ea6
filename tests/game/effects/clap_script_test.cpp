// ClapScript: pointer speed over the frame's step, one clap while Timed is off, and what the
// test scene wires to end a clap.
#include "game/effects/clap_script.h"

#include <gtest/gtest.h>

#include "engine/animation/animation_controller.h"
#include "engine/audio/sound_source.h"
#include "engine/layered/look_at_controller.h"
#include "tests/game/effects/layered_effects_fixture.h"

namespace layered_test {
namespace {

// The test model with everything a clap uses; Timed's run-out ends the clap (it disables
// itself and turns the look back on).
std::string clapScene(const std::string& clapFields = "", const std::string& without = "") {
    // Returns nothing for the type named in `without`. The comma travels with the part, so the
    // JSON stays valid whichever part is left out; ClapScript is written last and needs none.
    auto part = [&without](const std::string& type, const std::string& json) {
        return type == without ? std::string() : json + ",";
    };
    // Target 1 is the model itself, so the run-out event acts on components beside the ClapScript.
    // TimedEvent starts disabled because an enabled one means a clap is still going on and blocks
    // the next.
    return R"({"objects": [
      {"id": 1, "name": "Model", "components": [
        {"type": "LayeredModel", "model": "models/test_model.model.json"},)" +
           part("AnimationController",
                R"({"type": "AnimationController", "controller": "animations/test_model.json"})") +
           part(
               "SoundSource",
               R"({"type": "SoundSource", "clip": "sounds/door_open.wav", "playOnCreate": false})") +
           part("LookAtController", R"({"type": "LookAtController", "target": 2, "damping": 0})") +
           R"({"type": "LookParameter", "parameterId": "AngleX", "axis": "x", "factor": 10},)" +
           part("TimedEvent", R"({"type": "TimedEvent", "enabled": false, "onTimeReached": [
          {"target": 1, "component": "TimedEvent", "method": "setEnabled", "args": [false]},
          {"target": 1, "component": "LookAtController", "method": "setEnabled", "args": [true]}]})") +
           R"({"type": "ClapScript")" + clapFields + R"(}]},
      {"id": 2, "name": "Target", "position": [0.5, 0, 0]}]})";
}

// Holds one loaded scene with the model and its script at hand. Tests that go through several
// cases build their own EffectsWorld for each case instead.
class ClapScriptTest : public testing::Test {
protected:
    // Leaves the pointer at (100, 100), the position from which a test's next move is measured.
    // The ASSERT ends only this function, not the test that called it.
    void build(const std::string& scene) {
        world.load(scene);
        model = &world.object("Model");
        clap = model->getComponent<game::ClapScript>();
        ASSERT_NE(clap, nullptr);
        world.frameWithPointer({100, 100});  // onStart takes the pointer here
    }
    // These getters look the component up at each call and give null when the scene was built
    // without it.
    dialogue::TimedEvent* timed() const { return model->getComponent<dialogue::TimedEvent>(); }
    engine::LookAtController* turn() const {
        return model->getComponent<engine::LookAtController>();
    }
    engine::SoundSource* sound() const { return model->getComponent<engine::SoundSource>(); }
    engine::AnimationController* anim() const {
        return model->getComponent<engine::AnimationController>();
    }

    EffectsWorld world;
    engine::SceneObject* model = nullptr;
    game::ClapScript* clap = nullptr;
};

// The two rows sit on either side of the threshold: 500 pixels a second is enough for a clap, 450
// is not. Each has its own world, so a clap in the first cannot hold back the second.
TEST_F(ClapScriptTest, PointerSpeedIsPixelsOverTheFramesStepAndAClapNeedsTheThreshold) {
    struct Case {
        const char* name;
        float moved;
        bool claps;
    } cases[] = {{"10 pixels in 0.02 s is 500", 10, true}, {"9 pixels is 450", 9, false}};
    for (const Case& c : cases) {
        EffectsWorld w;
        w.load(clapScene(R"(, "NameTrigger": "Clap")"));
        engine::SceneObject& m = w.object("Model");
        auto* script = m.getComponent<game::ClapScript>();
        w.frameWithPointer({100, 100});
        EXPECT_EQ(script->previousMousePosition, (engine::Vec3{100, 100, 0})) << c.name;
        // The move is split 0.6 to 0.8, so its length is exactly `moved`: 10 pixels become (6, 8).
        // A speed taken from one axis alone would come out as 300 or 400 and fail.
        w.frameWithPointer({100 + c.moved * 0.6f, 100 + c.moved * 0.8f});
        // Dividing by the 0.02 s step is the same as multiplying by 50.
        EXPECT_NEAR(script->mouseSpeed, c.moved * 50, 1e-2f) << c.name;
        script->Clapsy();
        auto* t = m.getComponent<dialogue::TimedEvent>();
        EXPECT_EQ(t->enabled(), c.claps) << c.name;
        EXPECT_EQ(t->timerRunning(), c.claps) << c.name;
        EXPECT_EQ(m.getComponent<engine::LookAtController>()->enabled(), !c.claps) << c.name;
        EXPECT_EQ(m.getComponent<engine::SoundSource>()->isPlaying(), c.claps) << c.name;
        // The timer, look and sound are checked straight after the call; the controller gets one
        // more frame to act on the trigger before its state is read.
        w.w.world.frames(1);
        EXPECT_EQ(m.getComponent<engine::AnimationController>()->isInState("Clapping"), c.claps)
            << c.name;
    }
}

TEST_F(ClapScriptTest, NoSecondClapWhileTimedIsOnAndTheSceneEndsTheClapAfterASecond) {
    build(clapScene(R"(, "NameTrigger": "Clap")"));
    // 100 pixels in one step is 5000 a second, far over the threshold, so speed cannot be the
    // reason for a refusal here.
    world.frameWithPointer({200, 100});
    clap->Clapsy();
    ASSERT_TRUE(timed()->enabled());
    // The test scene turns the look back on only when the timer runs out; meanwhile a clap
    // attempt, however fast, changes nothing.
    sound()->stop();
    // The sound was stopped by hand just before, so if it plays after the next call, a second clap
    // must have started it.
    world.frameWithPointer({900, 100});
    clap->Clapsy();
    EXPECT_FALSE(sound()->isPlaying()) << "no second clap";
    EXPECT_FALSE(turn()->enabled());
    // Slightly more than the second the timer runs, so the run-out falls inside this stretch.
    world.w.world.runFor(1.1f);
    EXPECT_FALSE(timed()->enabled()) << "the run-out event disabled Timed";
    EXPECT_TRUE(turn()->enabled()) << "and turned the look back on";
    // The pointer goes back to the left; speed is a length, so the direction does not matter.
    world.frameWithPointer({100, 100});
    clap->Clapsy();
    EXPECT_TRUE(timed()->enabled()) << "the next clap is accepted";
}

TEST_F(ClapScriptTest, WithoutNameAnimNoTriggerFiresButTheRestOfTheClapHappens) {
    build(clapScene());
    world.frameWithPointer({200, 100});
    clap->Clapsy();
    EXPECT_TRUE(timed()->enabled());
    EXPECT_TRUE(sound()->isPlaying());
    // A trigger fired by the clap would have left Idle by the end of this frame, as in the
    // threshold test.
    world.w.world.frames(1);
    EXPECT_TRUE(anim()->isInState("Idle"));
    // NameAnim only stores the name for a later clap.
    clap->NameAnim("Clap");
    EXPECT_EQ(clap->NameTrigger, "Clap");
}

TEST_F(ClapScriptTest, AFrameOfNoTimeMeasuresNoSpeedButStillTakesThePosition) {
    build(clapScene(R"(, "NameTrigger": "Clap")"));
    // With a time scale of 0 the frame's step is 0, so a plain division would give 200 / 0,
    // infinite, and on the next frame, with the pointer still, 0 / 0.
    world.w.world.time().timeScale = 0;
    world.frameWithPointer({300, 100});
    EXPECT_EQ(clap->mouseSpeed, 0) << "not infinite";
    // Taking the position even now matters for the next frame that has time: measured from the old
    // point, the whole move made during the pause would count as one very fast jump.
    EXPECT_EQ(clap->previousMousePosition, (engine::Vec3{300, 100, 0}));
    world.frameWithPointer({300, 100});
    EXPECT_EQ(clap->mouseSpeed, 0) << "not NaN";
    clap->Clapsy();
    EXPECT_FALSE(timed()->enabled());
}

// Leaves out one part at a time. Only TimedEvent is essential to a clap; without any other the
// remaining parts still do their share.
TEST_F(ClapScriptTest, AMissingComponentIsWarnedOnceAndSkippedWithoutTimedNothingHappens) {
    struct Case {
        const char* without;
        bool claps;
    } cases[] = {{"TimedEvent", false},
                 {"LookAtController", true},
                 {"SoundSource", true},
                 {"AnimationController", true}};
    for (const Case& c : cases) {
        EffectsWorld w;
        w.load(clapScene(R"(, "NameTrigger": "Clap")", c.without));
        engine::SceneObject& m = w.object("Model");
        auto* script = m.getComponent<game::ClapScript>();
        w.frameWithPointer({100, 100});
        w.frameWithPointer({200, 100});
        script->Clapsy();
        // A second fast attempt gives the warning a chance to repeat, so the count of 1 below
        // covers both calls.
        w.frameWithPointer({400, 100});
        script->Clapsy();
        EXPECT_EQ(w.log.count(engine::LogLevel::Warning, "ClapScript on 'Model' has no"), 1)
            << c.without;
        // The one warning must also name the missing type.
        EXPECT_EQ(w.log.count(engine::LogLevel::Warning, c.without), 1) << c.without;
        // Null in the row that leaves TimedEvent out; that row is judged by its sound instead,
        // which must stay silent.
        if (auto* t = m.getComponent<dialogue::TimedEvent>()) {
            EXPECT_EQ(t->enabled(), c.claps) << c.without;
        }
        if (auto* s = m.getComponent<engine::SoundSource>()) {
            EXPECT_EQ(s->isPlaying(), c.claps) << c.without;
        }
    }
}

}  // namespace
}  // namespace layered_test
