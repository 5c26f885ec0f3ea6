// The nearby selector: what it selects, when it asks the use test, and what using does.
#include "dialogue/nearby_selector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue/input_layer.h"
#include "engine/input/action.h"
#include "engine/input/input_test_feed.h"
#include "tests/support/test_world.h"

namespace {

using dialogue::Interactable;
using dialogue::NearbySelector;

// A component that hears the use notification of its object.
class UseRecorder : public engine::Component, public dialogue::UseListener {
public:
    std::vector<std::string> users;
    void onUse(engine::SceneObject& user) override { users.push_back(user.name()); }
};

// Each test gets its own world with one player object that carries the selector, plus an input
// system fed by hand. The selection follows scene changes when frame() runs, so a test decides
// which changes fall into one frame.
class NearbySelectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        dialogue::InputLayer::setInputSystem(&input);
        feed.keyboard();
        feed.touchscreen();
        auto& player = world.scene().createObject("Player");
        selector = player.addComponent<NearbySelector>();
    }
    Interactable* usable(const std::string& name, float x, float y) {
        auto& o = world.scene().createObject(name);
        o.transform().setPosition({x, y, 0});
        auto* i = o.addComponent<Interactable>();
        // The name is captured by copy because the listener runs in later frames, when the string
        // passed to usable() may be gone.
        i->onUse.addListener([this, name] { used.push_back(name); });
        return i;
    }
    // One input frame, then one engine frame.
    void frame() {
        // t grows before it is passed on, so the first input frame is at 0.02. Input goes first so
        // that the engine frame already sees the key or touch fed before it.
        feed.frame(t += 0.02);
        world.frames(1);
    }

    testing_support::TestWorld world;
    engine::InputSystem input;
    engine::InputTestFeed feed{input};
    double t = 0;
    NearbySelector* selector = nullptr;
    std::vector<std::string> used;
};

TEST_F(NearbySelectorTest, DefaultsAreSpaceFire2AndNoTouch) {
    NearbySelector fresh;
    EXPECT_EQ(fresh.useKey, engine::Key::Space);
    EXPECT_EQ(fresh.useButton, "Fire2");
    EXPECT_FALSE(fresh.enableTouch);
}

TEST_F(NearbySelectorTest, SelectsTheNearestUsableObjectInRange) {
    // The player is never moved; measured from the origin the distances are 3, 1.5 and 1. Far is
    // beyond 2, and of the other two Nearer wins although it lies on the negative side.
    selector->range = 2;
    auto* far = usable("Far", 3, 0);
    auto* near = usable("Near", 0, 1.5f);
    auto* nearer = usable("Nearer", -1, 0);
    frame();
    EXPECT_EQ(selector->currentSelection(), nearer);

    nearer->setEnabled(false);
    frame();
    EXPECT_EQ(selector->currentSelection(), near) << "a disabled usable is skipped";
    near->gameObject().setActive(false);
    frame();
    EXPECT_EQ(selector->currentSelection(), nullptr)
        << "inactive objects and those out of range are not";
    far->transform().setPosition({2, 0, 0});
    frame();
    EXPECT_EQ(selector->currentSelection(), far) << "exactly at the range counts";
    far->gameObject().destroy();
    frame();
    frame();
    EXPECT_FALSE(selector->hasSelection());
}

TEST_F(NearbySelectorTest, TheUseTestIsAskedEveryFrameWhileEnabledAndTimeRuns) {
    usable("Bench", 0.5f, 0);
    int asked = 0;
    bool answer = false;
    // The use test is set through a static call, and this lambda holds references to asked and
    // answer, which are locals. It therefore has to be replaced before the test returns.
    NearbySelector::setUseTest([&](const NearbySelector& s) {
        EXPECT_EQ(&s, selector);
        ++asked;
        return answer;
    });
    frame();
    frame();
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(used.empty());

    world.time().timeScale = 0;
    frame();
    EXPECT_EQ(asked, 2) << "not asked while time is stopped";
    world.time().timeScale = 1;
    selector->setEnabled(false);
    frame();
    EXPECT_EQ(asked, 2) << "not asked while the selector is disabled";
    selector->setEnabled(true);
    answer = true;
    frame();
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(used, std::vector<std::string>{"Bench"});

    NearbySelector::setUseTest(nullptr);  // back to the layer's own test
    // No key, button or touch was fed in this test, so the layer's own test says no and the single
    // use from before stays the only one.
    frame();
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(used.size(), 1u);
}

TEST_F(NearbySelectorTest, UsingTellsTheObjectsListenersThenItsEvent) {
    auto* bench = usable("Bench", 0, 0);
    auto* recorder = bench->gameObject().addComponent<UseRecorder>();
    // Checked from inside the event: by the time onUse fires, the recorder must already hold one
    // user, which fixes the order of the two notifications.
    bench->onUse.addListener([&] { EXPECT_EQ(recorder->users.size(), 1u); });
    selector->useCurrentSelection();
    EXPECT_TRUE(used.empty()) << "nothing selected before the first frame";
    frame();
    selector->useCurrentSelection();
    EXPECT_EQ(recorder->users, std::vector<std::string>{"Player"});
    EXPECT_EQ(used, std::vector<std::string>{"Bench"});
}

TEST_F(NearbySelectorTest, TheLayersOwnUseTest) {
    // The button is bound to F and registered under the selector's default button name, so
    // pressing F reaches the selector as a button and not as its use key.
    engine::InputAction fire2(input, "Fire2", engine::ActionType::Button, "<Keyboard>/f");
    fire2.enable();
    dialogue::InputLayer::registerButton("Fire2", fire2);
    usable("Bench", 0, 0);
    struct Case {
        const char* name;
        engine::Key press;
        bool touch;
        bool enableTouch;
        engine::Key useKey;
        bool inputDisabled;
        bool usedOnce;
    };
    using engine::Key;
    // Rows that expect no use mostly change one condition of a row that works: Space works when
    // useKey is Space, but not when useKey is None or when input is disabled.
    const Case cases[] = {
        {"the use key", Key::Space, false, false, Key::Space, false, true},
        {"another key", Key::E, false, false, Key::Space, false, false},
        {"no use key set", Key::Space, false, false, Key::None, false, false},
        {"the use button", Key::F, false, false, Key::Space, false, true},
        {"a touch with touch on", Key::None, true, true, Key::Space, false, true},
        {"a touch with touch off", Key::None, true, false, Key::Space, false, false},
        {"the use key while input is disabled", Key::Space, false, false, Key::Space, true, false},
        {"the use button while input is disabled", Key::F, false, false, Key::Space, true, false},
        {"a touch while input is disabled", Key::None, true, true, Key::Space, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        selector->useKey = c.useKey;
        selector->enableTouch = c.enableTouch;
        dialogue::InputLayer::setInputDisabled(c.inputDisabled);
        used.clear();
        if (c.press != Key::None) feed.press(c.press);
        if (c.touch) feed.touchBegin(1, {20, 20});
        frame();
        frame();  // held: a press uses the selection once, not every frame
        frame();
        EXPECT_EQ(used.size(), c.usedOnce ? 1u : 0u);
        // Letting go and running one more frame makes the next row start from a released state;
        // without it the next Space could count as still held.
        if (c.press != Key::None) feed.release(c.press);
        if (c.touch) feed.touchEnd(1, {20, 20});
        frame();
    }
}

}  // namespace
