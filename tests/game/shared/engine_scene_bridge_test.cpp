/*
 * Runs the dialogue runtime's Call sequence command, object lookup by handle and the delivery of
 * conversation lines against a small loaded scene, through game::EngineSceneBridge. The scene
 * holds a recording component, and the tests compare its list with what the sequence or
 * conversation should have delivered. Sequences and lines are driven by stepping world frames, so
 * a check of the record comes after world.frames.
 */
#include <gtest/gtest.h>

#include "dialogue/engine_link.h"
#include "engine/core/number_text.h"
#include "engine/scene/field_codecs.h"
#include "game/shared/engine_scene_bridge.h"
#include "tests/support/test_world.h"

namespace {

class Lamp : public engine::Component, public game::DialogueParticipant {
public:
    // One entry per call, in order of arrival; the texts differ by overload, so a test can tell
    // which one ran.
    std::vector<std::string> seen;
    void Switch(bool on) { seen.push_back(on ? "on" : "off"); }
    void Dim(float v) { seen.push_back("dim " + engine::floatText(v)); }
    void Dim2(int v) { seen.push_back("dim int " + std::to_string(v)); }
    void Aim(engine::SceneObject* o) { seen.push_back("aim " + (o ? o->name() : std::string("none"))); }
    void onConversationLine(const dialogue::Line& line) override { seen.push_back("line " + line.text); }
};

class BridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Dim is registered twice under one name, the int overload first: the argument 3 must
        // reach Dim2 and 0.5 the float version.
        world.registry()
            .add<Lamp>("Lamp")
            .method("Switch", &Lamp::Switch)
            .method("Dim", &Lamp::Dim2)
            .method("Dim", &Lamp::Dim)
            .method("Aim", &Lamp::Aim);
        runtime.setSceneBridge(&bridge);
        world.loadJson(R"({"objects": [{"id": 1, "name": "Lamp", "components": [{"type": "Lamp"}]},
                                        {"id": 2, "name": "Hero"}]})");
        // The scene owns the component; the pointer is dead once the object is destroyed and a
        // frame has run.
        lamp = world.scene().find("Lamp")->getComponent<Lamp>();
    }
    // Declaration order matters: link and bridge are built from world.engine and runtime, and are
    // destroyed before them.
    testing_support::TestWorld world;
    dialogue::Runtime runtime;
    dialogue::EngineLink link{world.engine, runtime};
    game::EngineSceneBridge bridge{world.engine};
    Lamp* lamp = nullptr;
};

TEST_F(BridgeTest, SequenceCallsReachRegisteredMethodsWithConvertedArguments) {
    runtime.playSequence("Call(Lamp, Lamp.Switch, true); Call(Lamp, Lamp.Dim, 0.5); Call(Lamp, Lamp.Dim, 3); Call(Lamp, Lamp.Aim, Hero)");
    world.frames(1);
    EXPECT_EQ(lamp->seen, (std::vector<std::string>{"on", "dim 0.5", "dim int 3", "aim Hero"}));
}

TEST_F(BridgeTest, BadCallsWarnAndDoNothing) {
    engine::LogCapture log;
    // Three different failures: an argument that is no bool, a component the object lacks, and an
    // object that does not exist.
    runtime.playSequence("Call(Lamp, Lamp.Switch, maybe); Call(Lamp, Door.Open); Call(Nobody, Lamp.Switch, true)");
    world.frames(1);
    EXPECT_TRUE(lamp->seen.empty());
    EXPECT_GE(log.count(engine::LogLevel::Warning, "'Lamp.Switch' on 'Lamp' takes no such arguments"), 1);
    EXPECT_GE(log.count(engine::LogLevel::Warning, "has no component 'Door'"), 1);
}

TEST_F(BridgeTest, HandlesOfDestroyedObjectsResolveToNothing) {
    auto h = bridge.findObject("Lamp");
    ASSERT_TRUE(h);
    EXPECT_EQ(bridge.resolve(h), &lamp->gameObject());
    // The handle is kept across the destruction on purpose: after the frame it must resolve to
    // null rather than to a stale pointer.
    lamp->gameObject().destroy();
    world.frames(1);
    EXPECT_EQ(bridge.resolve(h), nullptr);
    EXPECT_FALSE(bridge.findObject("Lamp"));
}

TEST_F(BridgeTest, LinesReachTheParticipantsComponents) {
    // Entry 0 has no text and only links to entry 1, so the first line Lamp records is "Hello".
    ASSERT_TRUE(runtime.loadDatabaseText(R"({"actors": [{"name": "Player", "player": true}, {"name": "Lamp"}],
        "conversations": [{"title": "Talk", "actor": "Player", "conversant": "Lamp",
            "entries": [{"id": 0, "links": [1]}, {"id": 1, "actor": "Lamp", "text": "Hello"}]}]})",
                                         "test db"));
    ASSERT_TRUE(runtime.startConversation("Talk", bridge.findObject("Hero"), bridge.findObject("Lamp")));
    world.frames(3);
    ASSERT_FALSE(lamp->seen.empty());
    EXPECT_EQ(lamp->seen.front(), "line Hello");
}

}  // namespace
