/*
 * Checks how scene components feed the dialogue runtime: a selected enemy sets the "Selection"
 * variable and sends a message that wakes waiting sequences, and a scene event can send any text
 * as such a message. A Report command records what a sequence sees at the moment it runs, which
 * makes the order of variable and message visible. The first tests call the components directly;
 * the last one goes the whole way from pointer samples through the camera, physics and colliders
 * to the selection.
 */
#include <gtest/gtest.h>

#include "engine/core/pointer_source.h"
#include "engine/physics/physics_registration.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/pointer_world.h"
#include "game/state/selectable_enemy.h"
#include "game/state/send_sequencer_message.h"
#include "tests/game/state/state_fixture.h"

namespace {

using engine::LogLevel;
using engine::PointerSample;
using engine::Vec2;
using Reports = std::vector<std::string>;

/// A sequence command "Report(x)" that notes x and what "Selection" reads when it runs.
class SequenceReportTest : public state_test::StateTest {
protected:
    SequenceReportTest() {
        // The command captures this and fills reports, so it belongs to one fixture instance.
        runtime.registerCommand(
            "Report", dialogue::Owner(), [this](const dialogue::SequenceContext& ctx) {
                // The variable is read while the command runs, not when the sequence is queued; a
                // message sent ahead of the variable would show up here as an old or empty
                // selection.
                reports.push_back((ctx.args.empty() ? "" : ctx.args[0]) +
                                  " Selection=" + runtime.variables().text("Selection"));
                return dialogue::CommandResult{};
            });
    }
    Reports reports;
};

class DialogueHooksTest : public SequenceReportTest {
protected:
    DialogueHooksTest() {
        world.loadJson(R"({"objects":[
            {"id":1,"name":"Rat King","components":[{"type":"SelectableEnemy"}]},
            {"id":2,"name":"Bat","components":[{"type":"SelectableEnemy"}]},
            {"id":3,"name":"Speaker","components":[{"type":"SendSequencerMessage"}]}]})");
    }
    // Calls the handler directly with an empty sample, so no collider, camera or pointer source is
    // needed in this scene.
    void click(const char* name) {
        world.scene().find(name)->getComponent<game::SelectableEnemy>()->onPointerUp({});
    }
};

TEST_F(DialogueHooksTest, SelectionIsSetBeforeTheWaitingSequenceGoesOn) {
    // The part after @ is the message name that holds Report back until it is sent.
    runtime.playSequence("Report(woken)@EnemySelected");
    click("Rat King");
    EXPECT_EQ(runtime.variables().text("Selection"), "Rat King");
    // The click sets the variable at once, but the woken command is only expected to have run
    // after a runtime update.
    runtime.update(0.02);
    EXPECT_EQ(reports, Reports{"woken Selection=Rat King"});

    // Each click replaces the selection; a message nobody waits for is simply lost.
    click("Bat");
    EXPECT_EQ(runtime.variables().text("Selection"), "Bat");
    EXPECT_TRUE(world.scene().find("Bat")->getComponent<game::SelectableEnemy>()->handlesPointer());
}

TEST_F(DialogueHooksTest, SceneEventTextGoesToTheSequenceChannelUnchanged) {
    std::vector<std::string> sent;
    runtime.sequencer().messageSent.addListener([&](const std::string& m) { sent.push_back(m); });
    // The quotes keep the comma inside the message name. The second command waits for a message
    // that is never sent and must stay silent.
    runtime.playSequence("Report(one)@\"door, opened\"; Report(two)@other");
    auto* speaker = world.scene().find("Speaker")->getComponent<game::SendSequencerMessage>();
    std::vector<engine::Value> args{std::string("door, opened")};
    // Goes through the registry by method name, so the registration and the argument conversion
    // are covered along with the method.
    EXPECT_TRUE(world.registry().call(*speaker, "SendToSequencer", args));
    EXPECT_EQ(sent, std::vector<std::string>{"door, opened"});
    runtime.update(0.02);
    // Nothing was clicked in this test, so the selection part is empty.
    EXPECT_EQ(reports, Reports{"one Selection="});
}

TEST_F(DialogueHooksTest, NoRuntimeIsAnErrorNamingTheObject) {
    // The scene is already loaded when the runtime is removed, so both components have to notice
    // its absence at the moment of use.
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

/// One hundred pixels per world unit, origin at the screen's lower left.
class FakeCamera : public engine::PointerToWorld {
public:
    bool screenToWorld(Vec2 screen, Vec2& world) const override {
        // Pixel (50, 50) becomes world (0.5, 0.5), the centre of "Rat King"; pixel (350, 50)
        // becomes (3.5, 0.5), the centre of "Bat".
        world = screen / 100.0f;
        return true;
    }
};

class FakePointers : public engine::PointerSource {
public:
    // The test replaces this list before each frame; an empty list means no pointer at all.
    std::vector<PointerSample> samples;
    std::vector<PointerSample> pointers() const override { return samples; }
};

/// Two enemies with box colliders under a fake main camera: "Rat King" over screen pixels
/// 0..100 x 0..100 and "Bat" over 300..400 x 0..100; the mouse comes from a fake source.
class EnemyPointerTest : public SequenceReportTest {
protected:
    EnemyPointerTest() {
        world.engine.addSystem(&physics);  // before the scene, so it gets a physics world
        // Must come before loadJson, since the scene text names BoxCollider.
        engine::registerPhysicsTypes(world.registry());
        world.engine.services().provide<engine::PointerSource>(&pointers);
        world.loadJson(R"({"objects":[
            {"id":1,"name":"Rat King","position":[0.5,0.5,0],
             "components":[{"type":"BoxCollider"},{"type":"SelectableEnemy"}]},
            {"id":2,"name":"Bat","position":[3.5,0.5,0],
             "components":[{"type":"BoxCollider"},{"type":"SelectableEnemy"}]}]})");
        // The camera is provided on the scene's own services, so it can only be set once the scene
        // has been loaded.
        world.scene().services().provide<engine::PointerToWorld>(&camera);
    }
    ~EnemyPointerTest() override {
        unloadScene();  // the physics system must see its scene go
        world.engine.removeSystem(&physics);
        world.engine.services().remove<engine::PointerSource>();
    }

    engine::PhysicsSystem physics;
    FakeCamera camera;
    FakePointers pointers;
};

TEST_F(EnemyPointerTest, ReleaseAfterAPressOnTheColliderSelectsIt) {
    auto at = [](Vec2 p, bool pressed, bool overUi = false) {
        return PointerSample{-1, p, pressed, 0, overUi};
    };
    struct Case {
        const char* name;
        // One sample per frame. Pixel (200, 50) maps to world x = 2, between the two boxes, and
        // serves as the empty ground.
        std::vector<PointerSample> frames;
        const char* selection;  // "" when nothing is selected
    } cases[] = {
        {"press and release over the enemy", {at({50, 50}, true), at({50, 50}, false)}, "Rat King"},
        {"released over another enemy: the pressed one is chosen",
         {at({50, 50}, true), at({350, 50}, true), at({350, 50}, false)},
         "Rat King"},
        {"the UI covers the enemy: press and release over the UI do nothing",
         {at({50, 50}, true, true), at({50, 50}, false, true)},
         ""},
        {"a press begun on the UI is no press on the enemy",
         {at({50, 50}, true, true), at({50, 50}, true), at({50, 50}, false)},
         ""},
        {"a press on empty ground released over the enemy does nothing",
         {at({200, 50}, true), at({50, 50}, true), at({50, 50}, false)},
         ""},
        {"pressed on the enemy, released over the UI: the up still belongs to it",
         {at({50, 50}, true), at({50, 50}, false, true)},
         "Rat King"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A case that selects nothing leaves its sequence waiting. Without this stop, the next
        // selection would wake both sequences and Report would run twice.
        runtime.sequencer().stopAll();
        // The variable outlives a case too, so an old name would look like a new selection.
        runtime.variables().setText("Selection", "");
        reports.clear();
        runtime.playSequence("Report(woken)@EnemySelected");
        for (const PointerSample& s : c.frames) {
            pointers.samples = {s};
            world.frames(1);
        }
        // Removes the pointer so that the next case begins with a fresh press and not as a
        // continuation of this one.
        pointers.samples.clear();
        world.frames(1);  // the runtime's update lets a woken sequence run
        EXPECT_EQ(runtime.variables().text("Selection"), c.selection);
        // The variable is set before the message: the woken sequence already reads it.
        const Reports expected =
            *c.selection ? Reports{std::string("woken Selection=") + c.selection} : Reports{};
        // Compares the whole list, so a second wake-up from one release would fail as well as a
        // missing one.
        EXPECT_EQ(reports, expected);
    }
}

}  // namespace
