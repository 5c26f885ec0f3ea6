#include <gtest/gtest.h>

#include "game/state/selectable_enemy.h"
#include "game/state/send_sequencer_message.h"
#include "tests/game/state/state_fixture.h"

namespace {

using engine::LogLevel;

class DialogueHooksTest : public state_test::StateTest {
protected:
    DialogueHooksTest() {
        // A sequence command that reports what "Selection" reads when it runs.
        runtime.registerCommand(
            "Report", dialogue::Owner(), [this](const dialogue::SequenceContext& ctx) {
                reports.push_back((ctx.args.empty() ? "" : ctx.args[0]) +
                                  " Selection=" + runtime.variables().text("Selection"));
                return dialogue::CommandResult{};
            });
        world.loadJson(R"({"objects":[
            {"id":1,"name":"Rat King","components":[{"type":"SelectableEnemy"}]},
            {"id":2,"name":"Bat","components":[{"type":"SelectableEnemy"}]},
            {"id":3,"name":"Speaker","components":[{"type":"SendSequencerMessage"}]}]})");
    }
    void click(const char* name) {
        world.scene().find(name)->getComponent<game::SelectableEnemy>()->onPointerUp({});
    }
    std::vector<std::string> reports;
};

TEST_F(DialogueHooksTest, SelectionIsSetBeforeTheWaitingSequenceGoesOn) {
    runtime.playSequence("Report(woken)@EnemySelected");
    click("Rat King");
    EXPECT_EQ(runtime.variables().text("Selection"), "Rat King");
    runtime.update(0.02);
    EXPECT_EQ(reports, std::vector<std::string>{"woken Selection=Rat King"});

    // Each click replaces the selection; a message nobody waits for is simply lost.
    click("Bat");
    EXPECT_EQ(runtime.variables().text("Selection"), "Bat");
    EXPECT_TRUE(world.scene().find("Bat")->getComponent<game::SelectableEnemy>()->handlesPointer());
}

TEST_F(DialogueHooksTest, SceneEventTextGoesToTheSequenceChannelUnchanged) {
    runtime.playSequence("Report(one)@\"door, opened\"; Report(two)@other");
    auto* speaker = world.scene().find("Speaker")->getComponent<game::SendSequencerMessage>();
    std::vector<engine::Value> args{std::string("door, opened")};
    EXPECT_TRUE(world.registry().call(*speaker, "SendToSequencer", args));
    runtime.update(0.02);
    EXPECT_EQ(reports, std::vector<std::string>{"one Selection="});
}

TEST_F(DialogueHooksTest, NoRuntimeIsAnErrorNamingTheObject) {
    world.engine.services().remove<dialogue::Runtime>();
    click("Bat");
    world.scene().find("Speaker")->getComponent<game::SendSequencerMessage>()->SendToSequencer(
        "go");
    EXPECT_TRUE(log.contains(
        LogLevel::Error,
        "SelectableEnemy on 'Bat': no dialogue runtime, the selection is not passed on"));
    EXPECT_TRUE(
        log.contains(LogLevel::Error,
                     "SendSequencerMessage on 'Speaker': no dialogue runtime, 'go' is not sent"));
}

}  // namespace
