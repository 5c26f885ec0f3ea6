/*
 * Checks how the link joins a dialogue Runtime to an engine. The fixture builds the world, then
 * the runtime, then the link over both, and tests advance time with world frames rather than by
 * updating the runtime directly. One test watches sequences end according to scaled frame time;
 * the other destroys a component and calls the Lua function it owned.
 */
#include "dialogue/engine_link.h"

#include <gtest/gtest.h>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "tests/support/test_world.h"

namespace {

using dialogue::Owner;

// A scene component that owns a registration, as the flag store does.
class FlagHolder : public engine::Component {
public:
    bool flag = true;
};

class EngineLinkTest : public ::testing::Test {
protected:
    testing_support::TestWorld world;
    dialogue::Runtime runtime;
    // Members are destroyed in reverse order, so the link goes before the runtime and engine it
    // refers to.
    dialogue::EngineLink link{world.engine, runtime};
};

TEST_F(EngineLinkTest, TheRuntimeIsAServiceAndUpdatesOnScaledFrameTime) {
    world.scene();
    EXPECT_EQ(world.engine.services().get<dialogue::Runtime>(), &runtime);
    auto id = runtime.playSequence("Delay(1)");
    // 49 frames make 0.98 s, just short of the one-second delay; the next one completes it.
    world.frames(49, 0.02f);
    EXPECT_TRUE(runtime.sequencer().isPlaying(id));
    world.frames(1, 0.02f);
    EXPECT_FALSE(runtime.sequencer().isPlaying(id));

    world.time().timeScale = 2;  // skip mode: game time runs twice as fast
    id = runtime.playSequence("Delay(1)");
    // At double speed each frame counts 0.04 s, so 24 frames give 0.96 s and the 25th reaches 1 s.
    world.frames(24, 0.02f);
    EXPECT_TRUE(runtime.sequencer().isPlaying(id));
    world.frames(1, 0.02f);
    EXPECT_FALSE(runtime.sequencer().isPlaying(id));
    world.time().timeScale = 0;  // paused: sequences wait
    id = runtime.playSequence("Delay(0.1)");
    // That is 0.4 s unscaled, four times the delay, yet none of it counts.
    world.frames(20, 0.02f);
    EXPECT_TRUE(runtime.sequencer().isPlaying(id));
}

TEST_F(EngineLinkTest, AFunctionOwnedByADestroyedComponentIsNeverCalled) {
    auto& object = world.scene().createObject("Flags");
    auto* holder = object.addComponent<FlagHolder>();
    // The lambda keeps a raw pointer to the component, so the Owner is what prevents a call
    // through it after destruction.
    runtime.registerFunction("GlobalVarCondition", Owner(*holder),
                             [holder](std::string_view) { return holder->flag; });
    world.frames(1);
    EXPECT_TRUE(runtime.lua().evaluateCondition("GlobalVarCondition(\"x\")").value);
    object.destroy();
    world.frames(1);  // destruction happens at the end of the frame; the memory is gone
    engine::LogCapture log;
    auto r = runtime.lua().evaluateCondition("GlobalVarCondition(\"x\")");
    // A vanished owner is not an evaluation error: the condition succeeds with the value false.
    EXPECT_TRUE(r.ok);
    EXPECT_FALSE(r.value);
    EXPECT_EQ(log.count(engine::LogLevel::Warning, "called after its owner was destroyed"), 1);
}

}  // namespace
