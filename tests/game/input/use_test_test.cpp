// The game's use test: the selector's key, touch and button, then "Submit" and "RightClick"
// from the registry; and the selector asking it only while enabled and time runs.
#include "game/input/use_test.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "dialogue/nearby_selector.h"
#include "game/input/demo_input_registration.h"
#include "tests/game/input/input_world.h"

namespace input_test {
namespace {

using dialogue::InputLayer;
using dialogue::NearbySelector;
using engine::Key;
using engine::MouseButton;

// Checks the rules by which GameUseTest decides that the player wants to use something. The first
// test calls it directly over a table of selector settings and inputs, the second replaces the
// button query, and the third installs it and lets a NearbySelector ask it during frames, counting
// the uses that reach the object. The world is held by pointer so that a table case can start with
// a new one.
class UseTestTest : public ::testing::Test {
protected:
    void fresh() {
        // The old world is destroyed before the new one is built. The assignment alone would
        // construct the new world first, and two would exist at once while sharing the static
        // InputLayer.
        w.reset();
        w = std::make_unique<InputWorld>();
    }
    std::unique_ptr<InputWorld> w = std::make_unique<InputWorld>();
};

TEST_F(UseTestTest, RulesInOrder) {
    using Act = std::function<void(engine::InputTestFeed&)>;
    // `registration` decides whether "Submit" and "RightClick" exist at all; the other settings go
    // to the selector, and inputDisabled to InputLayer.
    struct Case {
        const char* name;
        bool registration;
        Key useKey;
        std::string useButton;
        bool touch;
        bool inputDisabled;
        Act act;
        bool expected;
    };
    // The acts press and never release, which is enough because the world is replaced after each
    // case.
    const Act space = [](engine::InputTestFeed& f) { f.press(Key::Space); };
    const Act enter = [](engine::InputTestFeed& f) { f.press(Key::Enter); };
    const Act rightClick = [](engine::InputTestFeed& f) {
        f.mouseButton(MouseButton::Right, true);
    };
    const Act leftClick = [](engine::InputTestFeed& f) { f.mouseButton(MouseButton::Left, true); };
    const Act touch = [](engine::InputTestFeed& f) { f.touchBegin(0, {100, 100}); };
    const Act e = [](engine::InputTestFeed& f) { f.press(Key::E); };
    const Act fire = [](engine::InputTestFeed& f) { f.press(Key::LeftCtrl); };
    const Act nothing = [](engine::InputTestFeed&) {};
    // Many rows differ from a neighbour in one setting. A left click with the registration held is
    // no use while the button name is empty, but becomes one when the name is "Fire1".
    const Case cases[] = {
        {"the selector's use key", false, Key::Space, "Fire2", false, false, space, true},
        {"another use key", false, Key::E, "", false, false, e, true},
        {"no use key: space alone is Submit only through the registry", false, Key::None, "", false,
         false, space, false},
        {"no use key, registration held: space is Submit", true, Key::None, "", false, false, space,
         true},
        {"Enter is Submit", true, Key::None, "", false, false, enter, true},
        {"a right click uses it with no key and no button", true, Key::None, "", false, false,
         rightClick, true},
        {"a right click without the registration", false, Key::None, "", false, false, rightClick,
         false},
        {"a left click is not a use", true, Key::None, "", false, false, leftClick, false},
        {"the default button name Fire2 is registered by nobody", true, Key::None, "Fire2", false,
         false, fire, false},
        {"a registered button name", true, Key::None, "Fire1", false, false, leftClick, true},
        {"touch switched on", false, Key::None, "", true, false, touch, true},
        {"touch switched off", false, Key::None, "", false, false, touch, false},
        {"input disabled: the key", true, Key::Space, "", false, true, space, false},
        {"input disabled: right click", true, Key::None, "", false, true, rightClick, false},
        {"input disabled: touch", true, Key::None, "", true, true, touch, false},
        {"nothing pressed", true, Key::Space, "Fire2", true, false, nothing, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        fresh();
        if (k.registration)
            w->scene().createObject("Input").addComponent<game::DemoInputRegistration>();
        auto* selector = w->scene().createObject("Hero").addComponent<NearbySelector>();
        selector->useKey = k.useKey;
        selector->useButton = k.useButton;
        selector->enableTouch = k.touch;
        // Runs the objects through a frame before any input, so the press falls into the frame
        // that is tested.
        w->frames();
        // Set in every case, to false as well, so that no case depends on what the one before it
        // left in InputLayer.
        InputLayer::setInputDisabled(k.inputDisabled);
        k.act(w->feed);
        w->frames();
        EXPECT_EQ(game::GameUseTest(*selector), k.expected);
        w->frames();  // held, not pressed again
        EXPECT_FALSE(game::GameUseTest(*selector));
    }
}

TEST_F(UseTestTest, ARedirectedButtonQueryReachesTheButtonNameOnly) {
    w->scene().createObject("Input").addComponent<game::DemoInputRegistration>();
    auto* selector = w->scene().createObject("Hero").addComponent<NearbySelector>();
    selector->useKey = Key::None;
    // Answers true for "Fire2" with nothing pressed. The selector keeps its default button name,
    // so the use below can come from this query alone.
    InputLayer::setButtonQuery([](std::string_view name) { return name == "Fire2"; });
    w->frames();
    EXPECT_TRUE(game::GameUseTest(*selector));  // rule 4 through the redirected query
    selector->useButton.clear();
    // The query now refuses every name and the selector has none, yet the right click is still
    // accepted.
    InputLayer::setButtonQuery([](std::string_view) { return false; });
    w->feed.mouseButton(MouseButton::Right, true);
    w->frames();
    EXPECT_TRUE(game::GameUseTest(*selector));  // rules 5 and 6 read the registry itself
}

/// Counts the uses of its object.
class UseCounter : public engine::Component, public dialogue::UseListener {
public:
    int uses = 0;
    void onUse(engine::SceneObject&) override { ++uses; }
};

TEST_F(UseTestTest, TheSelectorAsksTheInstalledTestWhileEnabledAndTimeRuns) {
    game::installUseTest();
    w->scene().createObject("Input").addComponent<game::DemoInputRegistration>();
    engine::SceneObject& npc = w->scene().createObject("Pelk");
    npc.transform().setPosition({1, 0, 0});
    npc.addComponent<dialogue::Interactable>();
    auto* counter = npc.addComponent<UseCounter>();
    auto* selector = w->scene().createObject("Hero").addComponent<NearbySelector>();
    // With neither key nor button name, a use can come only through the registered names, here
    // "RightClick".
    selector->useKey = Key::None;
    selector->useButton.clear();
    w->frames();
    // A frame has to pass before the selector picks the object. Without a selection every count
    // below would be meaningless, hence the ASSERT.
    ASSERT_EQ(selector->currentSelection(), npc.getComponent<dialogue::Interactable>());

    // Ends with the button up and a frame run, so the next click is a new press.
    auto click = [&] {
        w->feed.mouseButton(MouseButton::Right, true);
        w->frames();
        w->feed.mouseButton(MouseButton::Right, false);
        w->frames();
    };
    click();
    EXPECT_EQ(counter->uses, 1);
    // Frames still run at time scale 0, so the click is fed and stepped as before but must not
    // count.
    w->world.time().timeScale = 0;
    click();
    EXPECT_EQ(counter->uses, 1);
    // Time runs again before the selector is disabled, so the next click tests the disabling
    // alone.
    w->world.time().timeScale = 1;
    selector->setEnabled(false);
    click();
    EXPECT_EQ(counter->uses, 1);
    selector->setEnabled(true);
    // Gives the selector a frame to find the object again. The count then goes from 1 to 2: the
    // clicks made meanwhile were not saved up.
    w->frames();
    click();
    EXPECT_EQ(counter->uses, 2);
}

}  // namespace
}  // namespace input_test
