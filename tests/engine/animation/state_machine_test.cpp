// Transitions, triggers, plays, normalised time and parameter access of AnimationController.
#include <gtest/gtest.h>

#include <functional>

#include "animation_world.h"
#include "engine/core/log.h"

namespace engine::test {
namespace {

// Each transition out of Idle tests a different parameter, so a test can open one at a time, or
// two to check priority. The list order matters: "moving" comes before "count". Looping clips last
// 1 s, which makes seconds equal normalised time, while "once" lasts 0.5 s, so 0.1 s advances it
// by 0.2. Jump and Hurt name both a trigger and a state.
const char* kMachine = R"({
  "parameters": [
    {"name": "moving", "type": "bool"},
    {"name": "speed", "type": "float", "default": 0.25},
    {"name": "count", "type": "int", "default": 1},
    {"name": "Jump", "type": "trigger"},
    {"name": "Hurt", "type": "trigger"}
  ],
  "clips": [
    {"name": "loop1", "length": 1},
    {"name": "once", "length": 0.5, "loop": false}
  ],
  "default": "Idle",
  "states": [
    {"name": "Idle", "clip": "loop1"},
    {"name": "Walk", "clip": "loop1"},
    {"name": "Fast", "clip": "loop1"},
    {"name": "Slow", "clip": "loop1"},
    {"name": "Three", "clip": "loop1"},
    {"name": "NotThree", "clip": "loop1"},
    {"name": "Jump", "clip": "once"},
    {"name": "Hurt", "clip": "once"},
    {"name": "Wave", "clip": "loop1"},
    {"name": "Hold", "clip": "once"}
  ],
  "transitions": [
    {"from": "*", "to": "Hurt", "conditions": [{"parameter": "Hurt"}]},
    {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "moving"}]},
    {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "moving", "equals": false}]},
    {"from": "Idle", "to": "Fast", "conditions": [{"parameter": "speed", "greater": 0.5}]},
    {"from": "Idle", "to": "Slow", "conditions": [{"parameter": "speed", "less": -0.5}]},
    {"from": "Idle", "to": "Three", "conditions": [{"parameter": "count", "equals": 3}]},
    {"from": "Three", "to": "NotThree", "conditions": [{"parameter": "count", "notEquals": 3}]},
    {"from": "Idle", "to": "Jump", "conditions": [{"parameter": "Jump"}]},
    {"from": "Jump", "to": "Idle", "exitTime": 1},
    {"from": "Hurt", "to": "Idle", "exitTime": 1},
    {"from": "Idle", "to": "Wave", "exitTime": 0.5, "conditions": [{"parameter": "count", "greater": 10}]}
  ]
})";

class StateMachineTest : public ::testing::Test {
protected:
    AnimationWorld world;
    // Initialised from world, so it must be declared after it: members are built in declaration
    // order.
    AnimationController& c = world.controller("Hero", world.controllerAsset(kMachine));
};

TEST_F(StateMachineTest, TransitionTable) {
    struct Case {
        const char* name;
        const char* start;  // state played first (settled by one update of 0 s)
        float startTime;    // its normalised time
        // Applied after the start state has settled, so it affects just the update under test.
        std::function<void(AnimationController&)> set;
        float dt;
        const char* expected;
    };
    // Exit times compare normalised time before and after the update. In Jump (0.5 s), 0.9 plus
    // 0.1 s gives 1.1, past the exit at 1, while 0 plus 0.4 s gives 0.8. In a looping state the
    // exit at 0.5 must be crossed within the update: 0.3 to 0.6 does, 0.6 to 0.9 does not, and 0.9
    // to 1.6 crosses it in the next loop, at 1.5.
    const Case cases[] = {
        {"bool true leaves Idle", "Idle", 0, [](auto& a) { a.setBool("moving", true); }, 0.1f,
         "Walk"},
        {"bool false keeps Idle", "Idle", 0, [](auto& a) { a.setBool("moving", false); }, 0.1f,
         "Idle"},
        {"bool equals false returns", "Walk", 0, [](auto& a) { a.setBool("moving", false); }, 0.1f,
         "Idle"},
        {"float above threshold", "Idle", 0, [](auto& a) { a.setFloat("speed", 0.6f); }, 0.1f,
         "Fast"},
        {"float at threshold is not above", "Idle", 0, [](auto& a) { a.setFloat("speed", 0.5f); },
         0.1f, "Idle"},
        {"float below threshold", "Idle", 0, [](auto& a) { a.setFloat("speed", -0.6f); }, 0.1f,
         "Slow"},
        {"int equals", "Idle", 0, [](auto& a) { a.setInteger("count", 3); }, 0.1f, "Three"},
        {"int not equal to equals", "Idle", 0, [](auto& a) { a.setInteger("count", 2); }, 0.1f,
         "Idle"},
        {"int notEquals", "Three", 0, [](auto& a) { a.setInteger("count", 4); }, 0.1f, "NotThree"},
        {"int notEquals holds while equal", "Three", 0, [](auto& a) { a.setInteger("count", 3); },
         0.1f, "Three"},
        {"trigger", "Idle", 0, [](auto& a) { a.setTrigger("Jump"); }, 0.1f, "Jump"},
        {"trigger by hash", "Idle", 0, [](auto& a) { a.setTrigger(animationHash("Jump")); }, 0.1f,
         "Jump"},
        {"any state from Walk", "Walk", 0, [](auto& a) { a.setTrigger("Hurt"); }, 0.1f, "Hurt"},
        {"any state from Three", "Three", 0, [](auto& a) { a.setTrigger("Hurt"); }, 0.1f, "Hurt"},
        {"any state beats the state's own", "Idle", 0,
         [](auto& a) {
             // Opens the transition from "*" and Idle's own to Walk in the same update.
             a.setTrigger("Hurt");
             a.setBool("moving", true);
         },
         0.1f, "Hurt"},
        {"first listed transition wins", "Idle", 0,
         [](auto& a) {
             // Opens Idle to Walk and Idle to Three together. Walk is listed earlier in the asset
             // and is taken.
             a.setBool("moving", true);
             a.setInteger("count", 3);
         },
         0.1f, "Walk"},
        {"exit time not reached", "Jump", 0, [](auto&) {}, 0.4f, "Jump"},
        {"exit time reached", "Jump", 0.9f, [](auto&) {}, 0.1f, "Idle"},
        {"exit time reached exactly", "Jump", 0.5f, [](auto&) {}, 0.25f, "Idle"},
        {"looping exit time crossed", "Idle", 0.3f, [](auto& a) { a.setInteger("count", 11); },
         0.3f, "Wave"},
        {"looping exit time already past", "Idle", 0.6f, [](auto& a) { a.setInteger("count", 11); },
         0.3f, "Idle"},
        {"looping exit time crossed next loop", "Idle", 0.9f,
         [](auto& a) { a.setInteger("count", 11); }, 0.7f, "Wave"},
        {"exit time crossed but condition false", "Idle", 0.3f, [](auto&) {}, 0.3f, "Idle"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // All rows share one controller. Dropping the asset and assigning it anew resets state and
        // parameters, so no row sees values left by the one before.
        c.setAsset(nullptr);
        c.setAsset(world.controllerAsset(kMachine));
        // Parameters that keep the start state where it is.
        if (std::string(k.start) == "Walk") c.setBool("moving", true);
        // The default count is 1, which would send Three on to NotThree during the settling
        // update.
        if (std::string(k.start) == "Three") c.setInteger("count", 3);
        c.play(k.start, 0, k.startTime);
        // A play takes effect at the next update, and a step of 0 s enters the state without
        // moving its start time.
        c.advance(0);
        // Fatal on purpose: a wrong start state would make the result of the row meaningless.
        ASSERT_EQ(c.currentStateName(), k.start);
        k.set(c);
        c.advance(k.dt);
        EXPECT_EQ(c.currentStateName(), k.expected);
    }
}

TEST_F(StateMachineTest, TriggerIsConsumedOnceByTheTransitionThatUsesIt) {
    c.setTrigger("Jump");
    // A trigger can be read like a bool while it is pending.
    EXPECT_TRUE(c.getBool("Jump"));
    c.advance(0.1f);
    EXPECT_EQ(c.currentStateName(), "Jump");
    EXPECT_FALSE(c.getBool("Jump"));
    // 0.5 s is one full length of the Jump clip, which brings it to the exit time of 1.
    c.advance(0.5f);  // exit time: back to Idle, and the used trigger does not send it again
    EXPECT_EQ(c.currentStateName(), "Idle");
    // A further update in Idle would jump again if the trigger were still set.
    c.advance(0.1f);
    EXPECT_EQ(c.currentStateName(), "Idle");
}

TEST_F(StateMachineTest, TriggerWaitsForATransitionThatTestsIt) {
    c.play("Walk");
    c.advance(0);
    c.setBool("moving", true);
    c.setTrigger("Jump");
    c.advance(0.1f);  // Walk has no Jump transition: the trigger stays set
    EXPECT_EQ(c.currentStateName(), "Walk");
    EXPECT_TRUE(c.getBool("Jump"));
    // Opens the way back to Idle while the trigger is still pending.
    c.setBool("moving", false);
    c.advance(0.1f);  // Walk -> Idle (one transition per update)
    EXPECT_EQ(c.currentStateName(), "Idle");
    // Idle does test Jump, so the trigger set before the earlier updates is used now, without
    // being set again.
    c.advance(0.1f);
    EXPECT_EQ(c.currentStateName(), "Jump");
}

TEST_F(StateMachineTest, ResetTriggerCancelsIt) {
    c.setTrigger("Jump");
    // Both calls come before any update, so no transition gets to see the trigger.
    c.resetTrigger("Jump");
    c.advance(0.1f);
    EXPECT_EQ(c.currentStateName(), "Idle");
    EXPECT_FALSE(c.getBool("Jump"));
}

TEST_F(StateMachineTest, PlayTakesEffectAtTheNextUpdateBeforeTransitions) {
    c.play("Three");
    EXPECT_EQ(c.currentStateName(), "Idle");  // not before the update
    c.setInteger("count", 4);
    c.advance(0.1f);
    // The played state was entered first, then its transition to NotThree was evaluated.
    EXPECT_EQ(c.currentStateName(), "NotThree");
}

TEST_F(StateMachineTest, PlayOfAnUnknownStateDoesNothingSilently) {
    LogCapture log;
    // Gives Idle a time of 0.3 first. The bad plays must leave it running to 0.4; a restart would
    // show as 0.1.
    c.advance(0.3f);
    c.play("NoSuchState");
    // A number is taken as a state hash, and this one matches no state.
    c.play(12345);
    c.play("Walk", 7);  // no layer 7
    c.advance(0.1f);
    EXPECT_EQ(c.currentStateName(), "Idle");
    EXPECT_NEAR(c.currentStateNormalisedTime(), 0.4f, 1e-5f);
    // Unknown states and layers are ignored without a warning, unlike unknown parameters, which do
    // log one.
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(StateMachineTest, PlayKeepsTheTimeOfTheCurrentStateUnlessGivenOne) {
    c.advance(0.3f);
    c.play("Idle");  // already playing: continues
    c.advance(0.1f);
    EXPECT_NEAR(c.currentStateNormalisedTime(), 0.4f, 1e-5f);
    // An explicit time of 0 restarts the state even though it is already playing, so the next 0.1
    // s gives 0.1 and not 0.5.
    c.play("Idle", 0, 0.0f);  // restart
    c.advance(0.1f);
    EXPECT_NEAR(c.currentStateNormalisedTime(), 0.1f, 1e-5f);
    // Keeps Walk from returning to Idle in the update that enters it.
    c.setBool("moving", true);
    // A state can be played by the hash of its layer and name as well as by its short name.
    // Starting at 0.5, the 0.1 s update on a 1 s clip gives 0.6.
    c.play(animationHash("Base.Walk"), 0, 0.5f);  // full path hash
    c.advance(0.1f);
    EXPECT_EQ(c.currentStateName(), "Walk");
    EXPECT_EQ(c.currentStateFullPathHash(), animationHash("Base.Walk"));
    EXPECT_EQ(c.currentStateShortHash(), animationHash("Walk"));
    EXPECT_TRUE(c.isInState("Base.Walk"));
    EXPECT_NEAR(c.currentStateNormalisedTime(), 0.6f, 1e-5f);
}

TEST_F(StateMachineTest, NormalisedTimeIsUnwrappedAcrossLoopsAndPastTheEnd) {
    // Nine steps of 0.25 s on a 1 s loop give 2.25. Wrapped time would read 0.25.
    for (int i = 0; i < 9; ++i) c.advance(0.25f);
    EXPECT_NEAR(c.currentStateNormalisedTime(), 2.25f, 1e-5f);
    // Hold has no transition of its own, so it stays current after its clip has ended and its time
    // can be read past 1.
    c.play("Hold", 0, 0.0f);
    c.advance(0);
    c.advance(1.0f);  // a 0.5 s clip that does not loop, two lengths on
    EXPECT_NEAR(c.currentStateNormalisedTime(), 2.0f, 1e-5f);
    EXPECT_EQ(c.currentStateName(), "Hold");
}

TEST_F(StateMachineTest, SpeedScalesTime) {
    c.setSpeed(2);
    // 0.1 s at speed 2 counts as 0.2 s.
    c.advance(0.1f);
    EXPECT_NEAR(c.currentStateNormalisedTime(), 0.2f, 1e-5f);
    // Speed 0 freezes the state, so the next update leaves its time at 0.2.
    c.setSpeed(0);
    c.advance(0.1f);
    EXPECT_NEAR(c.currentStateNormalisedTime(), 0.2f, 1e-5f);
    LogCapture log;
    // NaN is refused with a warning, and the speed still reads as the 0 set before. Once stored,
    // NaN would spread into every time computed from it.
    c.setSpeed(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(c.speed(), 0.0f);
    EXPECT_EQ(log.count(LogLevel::Warning, "speed"), 1);
}

TEST_F(StateMachineTest, ParameterListHasTypesAndDefaults) {
    const auto& p = c.parameters();
    // Fatal, because the lines below index into the list.
    ASSERT_EQ(p.size(), 5u);
    EXPECT_EQ(p[0].name, "moving");
    EXPECT_EQ(p[0].type, ParameterType::Bool);
    EXPECT_EQ(p[1].type, ParameterType::Float);
    EXPECT_EQ(p[2].type, ParameterType::Int);
    EXPECT_EQ(p[3].type, ParameterType::Trigger);
    EXPECT_EQ(p[3].hash, animationHash("Jump"));
    EXPECT_EQ(c.getFloat("speed"), 0.25f);
    EXPECT_EQ(c.getInteger(animationHash("count")), 1);
    // Name and hash reach the same value: what is set through the hash is read back by name.
    c.setFloat(animationHash("speed"), 2.5f);
    EXPECT_EQ(c.getFloat("speed"), 2.5f);
}

TEST_F(StateMachineTest, UnknownOrMistypedParameterWarnsOncePerNameAndDoesNothing) {
    LogCapture log;
    // Repeats both mistakes three times to show that each is logged once.
    for (int i = 0; i < 3; ++i) {
        c.setFloat("nope", 1);
        c.setFloat("moving", 1);  // a bool
    }
    // Reading an unknown parameter returns 0 and also warns.
    EXPECT_EQ(c.getInteger("nope2"), 0);
    // A hash carries no name, so the warning shows the number instead.
    c.setBool(999, true);
    // Four in total: 'nope', the mistyped 'moving', 'nope2' and hash 999.
    EXPECT_EQ(log.count(LogLevel::Warning), 4);
    // The closing quote keeps 'nope2' from matching here.
    EXPECT_EQ(log.count(LogLevel::Warning, "no parameter 'nope'"), 1);
    EXPECT_EQ(log.count(LogLevel::Warning, "parameter 'moving' is a bool, not a float"), 1);
    EXPECT_EQ(log.count(LogLevel::Warning, "no parameter 'hash 999'"), 1);
    EXPECT_TRUE(log.contains(LogLevel::Warning,
                             "Animation controller on 'Hero' (test.json): no parameter 'nope'"));
    // The mistyped write left the bool at its default.
    EXPECT_FALSE(c.getBool("moving"));
}

TEST_F(StateMachineTest, AssigningAnAssetResetsAndWorksOnAControllerMadeAtRunTime) {
    // Moves the first controller away from the defaults, so that any state leaking through the
    // shared asset would be seen in the second.
    c.setBool("moving", true);
    c.advance(0.1f);
    ASSERT_EQ(c.currentStateName(), "Walk");
    auto& copy = world.scene->createObject("Copy");
    auto* made = copy.addComponent<AnimationController>();
    // Without an asset the controller can still be asked: it answers with an empty name and no
    // parameters.
    EXPECT_EQ(made->currentStateName(), "");
    EXPECT_EQ(made->parameterCount(), 0);
    // The two controllers share the asset, while current state and parameter values belong to each
    // controller.
    made->setAsset(c.asset());
    EXPECT_EQ(made->currentStateName(), "Idle");  // the default state at once
    EXPECT_FALSE(made->getBool("moving"));        // defaults, not the other controller's values
    EXPECT_EQ(made->parameterCount(), 5);
}

}  // namespace
}  // namespace engine::test
