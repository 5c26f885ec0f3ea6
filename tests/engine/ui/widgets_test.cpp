/*
 * Drives the widgets by setters and by simulated pointer input, and checks their values and the
 * events they fire. The screen is the fixture's default 800 by 600, so a widget at {x, y} under
 * the root canvas has its centre at screen (400 + x, 300 + y). Pointer input goes to the UI system
 * and a frame follows it, so the effects are in place before the next check. Listeners write to
 * local logs, which show both the number and the order of events.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/on_screen_joystick.h"
#include "engine/ui/pointer_event_forwarder.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "ui_fixture.h"

using namespace engine;

namespace {
struct WidgetWorld : uitest::UiWorld {
    // Initialised after the base constructor has run, so the scene that canvas() needs already
    // exists.
    Canvas* root = canvas("Root");
    template <typename T>
    T* widget(const char* name, Vec2 pos, Vec2 size) {
        auto* img = image(root->gameObject(), name, pos, size);
        return img->gameObject().addComponent<T>();
    }
    // Runs one frame per pointer state, so a press and its release never fall into the same frame.
    // Repeated calls with pressed true make a drag.
    void send(Vec2 p, bool pressed) {
        ui.pointer({-1, p, pressed});
        engine.runFrame(0.02f);
    }
    void click(Vec2 p) {
        send(p, true);
        send(p, false);
    }
};
}  // namespace

TEST(Slider, SetValueClampsAndFiresOncePerChange) {
    WidgetWorld w;
    auto* s = w.widget<Slider>("S", {0, 0}, {200, 20});
    s->setRange(0, 10);
    std::vector<float> seen;
    s->onValueChanged.addListener([&](float v) { seen.push_back(v); });
    struct Case {
        float set;
        float value;
    };
    // The second 3 changes nothing and 50 clamps to the 10 already set, so neither fires. The six
    // calls give four events: 3, 10, 0 and 2.5.
    const Case cases[] = {{3, 3}, {3, 3}, {12, 10}, {50, 10}, {-1, 0}, {2.5f, 2.5f}};
    for (const Case& c : cases) {
        s->setValue(c.set);
        EXPECT_FLOAT_EQ(s->value(), c.value);
    }
    EXPECT_EQ(seen, (std::vector<float>{3, 10, 0, 2.5f}));
    s->setWholeNumbers(true);  // 2.5 rounds to 2 (round half away: 3)
    EXPECT_FLOAT_EQ(s->value(), 3);
    s->setRange(0, 2);
    EXPECT_FLOAT_EQ(s->value(), 2);
    // Four events from the cases, one for rounding 2.5 to 3, and one for the new range clamping 3
    // to 2.
    EXPECT_EQ(seen.size(), 6u);
    // The pointer sets it along the rectangle: slider spans screen x 300..500.
    w.send({450, 300}, true);
    EXPECT_FLOAT_EQ(s->value(), 2);  // 0.75 of 0..2 rounds to 2
    // Still pressed, so this is a drag: (340 - 300) / 200 = 0.2 of the range 0..2 is 0.4, which
    // rounds to 0.
    w.send({340, 300}, true);
    EXPECT_FLOAT_EQ(s->value(), 0);
    w.send({340, 300}, false);
}

TEST(Toggle, GroupKeepsOneOnAndEventsFireOncePerChange) {
    WidgetWorld w;
    auto* groupObj = &w.scene->createObject("Group", &w.root->gameObject());
    auto* group = groupObj->addComponent<ToggleGroup>();
    Toggle* a = w.widget<Toggle>("A", {-200, 0}, {50, 50});
    Toggle* b = w.widget<Toggle>("B", {0, 0}, {50, 50});
    std::vector<std::string> log;
    a->onValueChanged.addListener([&](bool on) { log.push_back(on ? "A on" : "A off"); });
    b->onValueChanged.addListener([&](bool on) { log.push_back(on ? "B on" : "B off"); });
    a->setGroup(group);
    b->setGroup(group);
    a->setIsOn(true);
    a->setIsOn(true);  // same value: nothing
    // Switching B on turns A off first, so "A off" is logged before "B on".
    b->setIsOn(true);
    b->setIsOn(false);  // the group's last one on stays on
    EXPECT_TRUE(b->isOn());
    EXPECT_FALSE(a->isOn());
    EXPECT_EQ(log, (std::vector<std::string>{"A on", "A off", "B on"}));
    log.clear();
    w.click({200, 300});  // A by the pointer
    EXPECT_EQ(log, (std::vector<std::string>{"B off", "A on"}));
    // With this set, a click on the toggle that is on may leave the group with none on.
    group->allowSwitchOff = true;
    log.clear();
    w.click({200, 300});
    EXPECT_EQ(log, (std::vector<std::string>{"A off"}));
    EXPECT_FALSE(group->anyTogglesOn());
    // A non-interactable group above ignores the pointer.
    w.root->gameObject().addComponent<CanvasGroup>()->interactable = false;
    // A is off by now, so a click that got through would switch it on and fail the check.
    w.click({200, 300});
    EXPECT_FALSE(a->isOn());
}

TEST(Dropdown, ValueClampedToOptionsAndPickedFromTheList) {
    WidgetWorld w;
    auto* d = w.widget<Dropdown>("D", {0, 100}, {200, 30});
    std::vector<int> seen;
    d->onValueChanged.addListener([&](int v) { seen.push_back(v); });
    d->setValue(3);  // no options: stays 0
    EXPECT_EQ(d->value(), 0);
    d->setOptions({"Low", "Medium", "High"});
    // Clamped to the last index, 2. Setting 2 again is then no change and fires nothing.
    d->setValue(7);
    EXPECT_EQ(d->value(), 2);
    d->setValue(2);
    d->setValue(-4);
    EXPECT_EQ(d->value(), 0);
    // The value is already 0, which is still valid with one option, so no event follows.
    d->setOptions({"Only"});
    EXPECT_EQ(seen, (std::vector<int>{2, 0}));
    d->setOptions({"Low", "Medium", "High"});
    // Open the list (dropdown at screen y 385..415), pick the second row below it.
    w.click({400, 400});
    ASSERT_TRUE(d->isExpanded());
    // The rows are 30 high and start at the dropdown's lower edge, y 385. The second spans
    // 325..355, and its middle is 340.
    w.click({400, 385 - 30 - 15});
    EXPECT_EQ(d->value(), 1);
    EXPECT_FALSE(d->isExpanded());
    EXPECT_EQ(seen.back(), 1);
}

TEST(Button, ClickEventAndForwarder) {
    WidgetWorld w;
    auto* button = w.widget<Button>("Use", {0, 0}, {100, 100});
    int clicks = 0;
    button->onClick.addListener([&] { ++clicks; });
    auto* fwd = w.widget<PointerEventForwarder>("Marker", {250, 0}, {50, 50});
    std::vector<std::string> log;
    fwd->onEnter.addListener([&] { log.push_back("enter"); });
    fwd->onExit.addListener([&] { log.push_back("exit"); });
    fwd->onClick.addListener([&] { log.push_back("click"); });
    w.click({400, 300});
    EXPECT_EQ(clicks, 1);
    button->interactable = false;
    w.click({400, 300});
    EXPECT_EQ(clicks, 1);
    w.click({650, 300});
    // Moves the pointer off the marker with nothing pressed, which gives only the exit.
    w.send({10, 10}, false);
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "click", "exit"}));

    // Down and up are scene events too; the up comes to the pressed object wherever the
    // pointer is released.
    log.clear();
    // Added only now, so the log checked above holds no down or up entries.
    fwd->onDown.addListener([&] { log.push_back("down"); });
    fwd->onUp.addListener([&] { log.push_back("up"); });
    w.send({650, 300}, true);
    // Dragged off while held: the exit comes before the up, and the release outside gives no
    // click.
    w.send({10, 10}, true);
    w.send({10, 10}, false);
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "down", "exit", "up"}));
}

TEST(OnScreenJoystick, KnobFollowsDragWithinRadius) {
    WidgetWorld w;
    RectBox* pad = w.box(w.root->gameObject(), "Pad", {0, 0}, {200, 200});
    auto* knobImage = w.image(pad->gameObject(), "Knob", {0, 0}, {40, 40});
    auto* stick = knobImage->gameObject().addComponent<OnScreenJoystick>();
    stick->movementRange = 50;
    RectBox* knob = &knobImage->box();
    w.send({400, 300}, true);
    // 25 pixels from the press point over a range of 50 gives 0.5, and the knob moves by the same
    // 25.
    w.send({425, 300}, true);
    EXPECT_NEAR(stick->value().x, 0.5f, 1e-4f);
    EXPECT_NEAR(knob->anchoredPosition().x, 25, 1e-3f);
    // 200 pixels up is cut to the range of 50, so the value has length 1 and the knob stops at y
    // 50.
    w.send({400, 500}, true);  // far beyond the radius
    EXPECT_NEAR(stick->value().magnitude(), 1.0f, 1e-4f);
    // No tolerance here: rounding must not push the length above 1.
    EXPECT_LE(stick->value().magnitude(), 1.0f);
    EXPECT_NEAR(knob->anchoredPosition().y, 50, 1e-3f);
    // Letting go returns both the value and the knob to the centre.
    w.send({400, 500}, false);
    EXPECT_EQ(stick->value(), Vec2{});
    EXPECT_NEAR(knob->anchoredPosition().y, 0, 1e-3f);
}
