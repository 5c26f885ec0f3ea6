// Touch controls: the joystick and "UsableAndroidControl" following the conversation flag and
// the hero's Movement, the joystick value reaching the controller, and the Use button.
#include <gtest/gtest.h>

#include "dialogue/interactable.h"
#include "dialogue/nearby_selector.h"
#include "game/player/joystick_visibility_controller.h"
#include "game/player/mobile_player_controller.h"
#include "tests/game/touch/touch_fixture.h"

namespace touch_test {
namespace {

// Runs a scripted touch world frame by frame and checks that the on-screen controls match the
// state of the game. The first fixture puts a joystick and a use object beside a hero and watches
// their active flags and the value copied into the hero. The second puts a selector on the hero
// and checks that the button's image and its use call follow the current selection. Both
// constructors only build objects, so a test has to advance frames before it can expect a
// reaction. The standalone tests leave pieces out to check what happens while they are absent.
class JoystickVisibilityTest : public ::testing::Test {
public:
    JoystickVisibilityTest() {
        w.camera();
        hero = &w.hero();
        engine::Canvas& canvas = w.canvas();
        stick = &w.joystick(canvas);
        use = &w.object("UsableAndroidControl", {}, &canvas.gameObject());
        use->setActive(false);  // found even while inactive
        controls = w.object("TouchControls").addComponent<game::JoystickVisibilityController>();
    }
    bool shown() const { return stick->gameObject().activeSelf(); }
    bool useShown() const { return use->activeSelf(); }

    // The raw pointers below refer to objects in this world's scene, so they are valid only as
    // long as the world lives.
    TouchWorld w;
    game::Move2* hero = nullptr;
    engine::OnScreenJoystick* stick = nullptr;
    engine::SceneObject* use = nullptr;
    game::JoystickVisibilityController* controls = nullptr;
};

TEST_F(JoystickVisibilityTest, SwitchesTheControllerToTheJoystickAndCopiesItsValue) {
    w.frames(1);
    EXPECT_TRUE(hero->joy);
    EXPECT_TRUE(shown());
    EXPECT_TRUE(useShown())
        << "an inactive UsableAndroidControl is found and shown on the first frame";
    // The drag is about 46.1 px long, inside the 50 px range, so nothing is clamped and 10/50 and
    // -45/50 arrive as they are.
    TouchWorld::drag(*stick, {10, -45});  // 50 px range: (0.2, -0.9)
    w.frames(1);
    // Copied unchanged: the controller applies its own dead zone in its step.
    EXPECT_NEAR(hero->joyInput.x, 0.2f, 1e-5f);
    EXPECT_NEAR(hero->joyInput.y, -0.9f, 1e-5f);
}

TEST_F(JoystickVisibilityTest, ConversationHidesBothAndActiveMoveHidesOnlyTheJoystick) {
    struct Case {
        const char* name;
        // Takes the fixture as an argument, so the lambdas in the table need no captures and can
        // still reach the hero and the runtime.
        std::function<void(JoystickVisibilityTest&)> change;
        bool joystick, useControl;
    };
    // The rows share one world and run in order, each starting from the state the previous one
    // left. The joystick needs both no conversation and a hero that is not frozen, while the use
    // control needs only no conversation. The two rows in the middle depend on the freeze made
    // before them, so moving a row changes what it tests.
    const Case cases[] = {
        {"a conversation starts",
         [](auto& t) { ASSERT_TRUE(t.w.runtime.startConversation("Pelk/Walk")); }, false, false},
        {"it ends", [](auto& t) { t.w.runtime.stopConversation(); }, true, true},
        {"ActiveMove(false) freezes the hero", [](auto& t) { t.hero->ActiveMove(false); }, false,
         true},
        {"a conversation while frozen", [](auto& t) { t.w.runtime.startConversation("Pelk/Walk"); },
         false, false},
        {"it ends, still frozen", [](auto& t) { t.w.runtime.stopConversation(); }, false, true},
        {"ActiveMove(true) releases it", [](auto& t) { t.hero->ActiveMove(true); }, true, true},
    };
    w.frames(1);
    for (const Case& c : cases) {
        c.change(*this);
        w.frames(1);  // within one frame of the change
        EXPECT_EQ(shown(), c.joystick) << c.name;
        EXPECT_EQ(useShown(), c.useControl) << c.name;
    }
}

TEST(JoystickVisibilityAlone, WithoutAPlayerTheJoystickStaysHiddenUntilOneComes) {
    TouchWorld w;
    w.camera();
    engine::Canvas& canvas = w.canvas();
    engine::OnScreenJoystick& stick = w.joystick(canvas);
    auto* controls = w.object("TouchControls").addComponent<game::JoystickVisibilityController>();
    // Assigned directly, so the controller has its joystick from the start and the hero is the
    // only missing piece.
    controls->joystickRoot = &stick.gameObject();
    w.frames(3);
    EXPECT_FALSE(stick.gameObject().activeSelf());
    game::Move2& hero = w.hero();  // made later: the search repeats every frame
    w.frames(1);
    EXPECT_TRUE(hero.joy);
    // The switch to joystick input is checked one frame after the hero appears, but visibility
    // only after a second one, so the test does not require both in the same frame.
    w.frames(1);
    EXPECT_TRUE(stick.gameObject().activeSelf());
    // A missing hero is treated as something to wait for, so no warning is expected even after
    // three frames without one.
    EXPECT_EQ(w.log.count(engine::LogLevel::Warning), 0);
}

TEST(JoystickVisibilityAlone, WithoutAJoystickObjectOnlyThePlayerIsSwitched) {
    TouchWorld w;
    game::Move2& hero = w.hero();
    w.object("TouchControls").addComponent<game::JoystickVisibilityController>();
    w.frames(3);
    EXPECT_TRUE(hero.joy);
    // With no joystick to read, the hero still changes input mode and its joystick value stays at
    // zero.
    EXPECT_EQ(hero.joyInput, (Vec2{0, 0}));
}

/// Records uses of its object.
class UseRecorder : public engine::Component, public dialogue::UseListener {
public:
    // Keeps the user's name, one entry per call, so a test can check both who used the object and
    // how many times.
    void onUse(engine::SceneObject& user) override { users.push_back(user.name()); }
    std::vector<std::string> users;
};

class UseButtonTest : public ::testing::Test {
public:
    UseButtonTest() {
        w.camera();
        hero = &w.hero({0, 0});
        selector = hero->gameObject().addComponent<dialogue::NearbySelector>();
        // Takes away the selector's own key, so a recorded use comes from the button's call and
        // not from the keyboard.
        selector->useKey = engine::Key::None;
        selector->useButton = "";
        engine::Canvas& canvas = w.canvas();
        engine::SceneObject& button = w.object("UseButton", {}, &canvas.gameObject());
        image = button.addComponent<engine::UiImage>();
        // Starts 5 units from the hero, beyond the selector's reach of 1.5, so a test begins with
        // nothing selected.
        usable = &w.object("Pelk", {5, 0, 0});
        usable->addComponent<dialogue::Interactable>();
        recorder = usable->addComponent<UseRecorder>();
        mobile = button.addComponent<game::MobilePlayerController>();
    }

    TouchWorld w;
    game::Move2* hero = nullptr;
    dialogue::NearbySelector* selector = nullptr;
    engine::UiImage* image = nullptr;
    engine::SceneObject* usable = nullptr;
    UseRecorder* recorder = nullptr;
    game::MobilePlayerController* mobile = nullptr;
};

TEST_F(UseButtonTest, ImageFollowsTheSelectionAndTheButtonUsesIt) {
    // Two frames leave time for the selection to settle and for the image to follow it, without
    // fixing which frame does which.
    w.frames(2);
    EXPECT_FALSE(selector->hasSelection());
    EXPECT_FALSE(image->enabled()) << "nothing in range: the button's image is off";
    mobile->UsableUi();
    EXPECT_TRUE(recorder->users.empty()) << "nothing selected: nothing is used";

    usable->transform().setPosition({1, 0, 0});  // within the selector's 1.5
    w.frames(2);
    ASSERT_TRUE(selector->hasSelection());
    EXPECT_TRUE(image->enabled());
    mobile->UsableUi();
    ASSERT_EQ(recorder->users.size(), 1u);
    EXPECT_EQ(recorder->users[0], "Hero");

    // At 4 units the object is out of reach again, so the image has to go off as well as on.
    usable->transform().setPosition({4, 0, 0});
    w.frames(2);
    EXPECT_FALSE(image->enabled());
    EXPECT_EQ(w.log.count(engine::LogLevel::Warning), 0);
}

TEST(UseButtonAlone, MissingImageAndSelectorAreWarnedOnceAndTheSearchRepeats) {
    TouchWorld w;
    engine::SceneObject& button = w.object("UseButton");
    auto* mobile = button.addComponent<game::MobilePlayerController>();
    w.frames(3);
    EXPECT_TRUE(w.log.contains(engine::LogLevel::Warning,
                               "Image компонент не найден на объекте: UseButton"));
    EXPECT_EQ(w.log.count(engine::LogLevel::Warning), 2)
        << "each warning once, before the first frame";
    mobile->UsableUi();  // no selector: nothing happens

    engine::SceneObject& player = w.object("Player");
    auto* selector = player.addComponent<dialogue::NearbySelector>();
    selector->useKey = engine::Key::None;
    selector->useButton = "";
    // Half a unit from the selector's object at the origin, so it is in range as soon as the
    // selector runs.
    engine::SceneObject& usable = w.object("Door", {0.5f, 0, 0});
    usable.addComponent<dialogue::Interactable>();
    auto* recorder = usable.addComponent<UseRecorder>();
    w.frames(2);  // the selector is found in a later physics step
    mobile->UsableUi();
    ASSERT_EQ(recorder->users.size(), 1u);
    // The total stays at two: finding the selector late adds no warning, and the image that is
    // still missing is not reported again.
    EXPECT_EQ(w.log.count(engine::LogLevel::Warning), 2);
}

}  // namespace
}  // namespace touch_test
