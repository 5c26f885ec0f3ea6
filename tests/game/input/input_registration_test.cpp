// The dialogue input registration: eleven button names while enabled, one holder at a time,
// the registry across a scene load, and what the names report.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/input/demo_input_registration.h"
#include "tests/game/input/input_world.h"

namespace input_test {
namespace {

using dialogue::InputLayer;
using game::DemoInputRegistration;

// Checks how DemoInputRegistration components fill the static InputLayer registry and empty it
// again. A test makes holders, then reads the registry back through the kButtons table and
// compares the actions with those of the holder's own set. The registry and the held flag are
// shared by all holders and outlive a scene, so the tests follow them through enabling, disabling,
// scene changes and a process reset. The last test feeds real input and asks the names what they
// report.
class InputRegistrationTest : public ::testing::Test, public InputWorld {
protected:
    // Adding the component enables it at once, so callers check the registration without running a
    // frame.
    DemoInputRegistration& holder(const std::string& name) {
        return *scene().createObject(name).addComponent<DemoInputRegistration>();
    }
    /// Names registered now, in table order.
    std::vector<std::string> registered() {
        // Asks for the names in the table and no others, so a name outside it would go unnoticed
        // here; "Fire2" is therefore queried separately.
        std::vector<std::string> out;
        for (auto& b : DemoInputRegistration::kButtons)
            if (InputLayer::isRegistered(b.button)) out.push_back(b.button);
        return out;
    }
    /// Every name stands for the action of `r`'s own set that the table gives it.
    void expectActionsOf(DemoInputRegistration& r) {
        for (auto& b : DemoInputRegistration::kButtons) {
            SCOPED_TRACE(b.button);
            // Compares pointers, so an action of the same name from another component's set does
            // not pass.
            EXPECT_EQ(InputLayer::action(b.button), r.actionSet()->FindAction(b.action));
        }
    }
    // Compared element by element with registered(), so the order here has to match kButtons as
    // well as the names.
    const std::vector<std::string> all{"WASD", "Shift", "Fire1", "Submit", "RightClick", "Cancel",
                                       "f5",   "f9",    "H",     "Joy",    "Mouse"};
};

TEST_F(InputRegistrationTest, EnablingRegistersTheElevenNamesOfItsOwnSet) {
    DemoInputRegistration& r = holder("Input");
    EXPECT_EQ(registered(), all);
    EXPECT_TRUE(DemoInputRegistration::registrationHeld());
    EXPECT_TRUE(r.holdsRegistration());
    EXPECT_TRUE(r.actionSet()->asset().enabled());
    expectActionsOf(r);
    EXPECT_EQ(InputLayer::action("Fire2"), nullptr);  // nothing registers the package's default
}

TEST_F(InputRegistrationTest, OneHolderAtATime) {
    DemoInputRegistration& first = holder("First");
    // Both components are enabled, but the second comes too late: it neither takes names over nor
    // switches its own action set on.
    DemoInputRegistration& second = holder("Second");
    EXPECT_FALSE(second.holdsRegistration());
    EXPECT_FALSE(second.actionSet()->asset().enabled());
    expectActionsOf(first);

    second.setEnabled(false);  // not the holder: the registry is untouched
    EXPECT_EQ(registered(), all);
    // Enabling while the first still holds is refused again, which leaves the second enabled but
    // without the registration.
    second.setEnabled(true);
    first.setEnabled(false);  // the holder lets go: everything is removed, nobody takes over
    EXPECT_TRUE(registered().empty());
    EXPECT_FALSE(DemoInputRegistration::registrationHeld());
    EXPECT_FALSE(first.actionSet()->asset().enabled());
    EXPECT_FALSE(second.holdsRegistration());

    // The second is already enabled, so it has to be switched off before it can have a new
    // enabling.
    second.setEnabled(false);
    second.setEnabled(true);  // its own next enabling registers it
    EXPECT_TRUE(second.holdsRegistration());
    expectActionsOf(second);
}

TEST_F(InputRegistrationTest, DisablingAndEnablingTheHolderRegistersTheSameActionsAgain) {
    DemoInputRegistration& r = holder("Input");
    // Kept across the disabling and compared by address at the end: the set survives, and enabling
    // registers its actions again instead of building new ones.
    engine::InputAction* submit = InputLayer::action("Submit");
    r.setEnabled(false);
    EXPECT_TRUE(registered().empty());
    r.setEnabled(true);
    EXPECT_EQ(registered(), all);
    EXPECT_EQ(InputLayer::action("Submit"), submit);
}

TEST_F(InputRegistrationTest, TheRegistryFollowsTheSceneThatHoldsIt) {
    world.loadJson(
        R"({"objects": [{"id": 1, "name": "Input", "components": [{"type": "DemoInputRegistration"}]}]})");
    auto* first = scene().findFirst<DemoInputRegistration>();
    ASSERT_TRUE(first && first->holdsRegistration());

    // A scene load ends the old scene (its holder lets go) before the new scene's holder is made.
    world.engine.setScene(world.engine.makeScene("Next", 1));
    world.loadJson(
        R"({"objects": [{"id": 1, "name": "Input", "components": [{"type": "DemoInputRegistration"}]}]})");
    auto* second = scene().findFirst<DemoInputRegistration>();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->holdsRegistration());
    // Names left over from the first scene would point to the first holder's set and fail here.
    // `first` itself must not be used after the scene change.
    expectActionsOf(*second);

    // With no holder in the next scene, the end of the old one has to leave the registry empty.
    world.engine.setScene(world.engine.makeScene("Empty", 2));
    EXPECT_TRUE(registered().empty());
    EXPECT_FALSE(DemoInputRegistration::registrationHeld());
}

TEST_F(InputRegistrationTest, TheProcessResetClearsTheRegistrationFlag) {
    holder("Input");
    // The holder is still enabled in the scene when the reset runs, so flag and names must go
    // without its being disabled.
    engine::ProcessReset::runAll();
    EXPECT_FALSE(DemoInputRegistration::registrationHeld());
    EXPECT_TRUE(registered().empty());
}

TEST_F(InputRegistrationTest, WhatTheNamesReport) {
    DemoInputRegistration& r = holder("Input");
    // `act` is called with true to start the input and with false to undo it; goesDown is what
    // `button` must report in the first frame after the start.
    struct Case {
        const char* name;
        std::function<void(engine::InputTestFeed&, bool down)> act;
        const char* button;
        bool goesDown;
    };
    const Case cases[] = {
        {"space is Submit",
         [](engine::InputTestFeed& f, bool d) {
             d ? f.press(engine::Key::Space) : f.release(engine::Key::Space);
         },
         "Submit", true},
        {"Enter carries the Submit usage",
         [](engine::InputTestFeed& f, bool d) {
             d ? f.press(engine::Key::Enter) : f.release(engine::Key::Enter);
         },
         "Submit", true},
        {"gamepad South is Submit",
         [](engine::InputTestFeed& f, bool d) { f.padButton(engine::GamepadButton::South, d); },
         "Submit", true},
        {"the right mouse button is RightClick",
         [](engine::InputTestFeed& f, bool d) { f.mouseButton(engine::MouseButton::Right, d); },
         "RightClick", true},
        {"Escape is Cancel",
         [](engine::InputTestFeed& f, bool d) {
             d ? f.press(engine::Key::Escape) : f.release(engine::Key::Escape);
         },
         "Cancel", true},
        {"F5",
         [](engine::InputTestFeed& f, bool d) {
             d ? f.press(engine::Key::F5) : f.release(engine::Key::F5);
         },
         "f5", true},
        {"H hides the dialogue",
         [](engine::InputTestFeed& f, bool d) {
             d ? f.press(engine::Key::H) : f.release(engine::Key::H);
         },
         "H", true},
        {"W is part of WASD",
         [](engine::InputTestFeed& f, bool d) {
             d ? f.press(engine::Key::W) : f.release(engine::Key::W);
         },
         "WASD", true},
        {"Mouse is bound to positions only",
         [](engine::InputTestFeed& f, bool d) {
             // The pointer really moves, from one point to another and back, and still "Mouse"
             // reports no press.
             f.moveMouse(d ? engine::Vec2{300, 200} : engine::Vec2{10, 10});
         },
         "Mouse", false},
        {"Fire2 is registered by nobody",
         [](engine::InputTestFeed& f, bool d) {
             d ? f.press(engine::Key::LeftAlt) : f.release(engine::Key::LeftAlt);
         },
         "Fire2", false},
    };
    // The cases share one world and one holder, so each must undo its own input before the next
    // begins; a button left held could not go down again.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        k.act(feed, true);
        frames();
        // A press is reported in one frame only. The second query, a frame later with the input
        // still held, must be false in every case.
        EXPECT_EQ(InputLayer::buttonDown(k.button), k.goesDown);
        frames();  // held: not down again
        EXPECT_FALSE(InputLayer::buttonDown(k.button));
        k.act(feed, false);
        frames();
    }
    // The W case has released its key by now. With W still down the movement would not be exactly
    // (1, 0).
    feed.press(engine::Key::D);
    frames();
    EXPECT_EQ(r.GetMovementButton(), (engine::Vec2{1, 0}));
}

}  // namespace
}  // namespace input_test
