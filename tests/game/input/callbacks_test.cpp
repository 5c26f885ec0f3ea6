// Receivers connected to every action of a map: add, remove and set.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/input_test_feed.h"
#include "game/input/new_controls.h"

namespace game {
namespace {

using engine::CallbackContext;
using engine::Key;

// Writes every callback down as action, dot, phase and a space, so one string comparison checks
// which actions fired, in which phases and in what order.
struct PlayerReceiver : NewControls::IPlayerActions {
    std::string heard;
    void note(const char* a, const CallbackContext& c) { heard += std::string(a) + "." + engine::actionPhaseName(c.phase()) + " "; }
    void OnMove(const CallbackContext& c) override { note("Move", c); }
    void OnLook(const CallbackContext& c) override { note("Look", c); }
    void OnFire(const CallbackContext& c) override { note("Fire", c); }
    void OnShift(const CallbackContext& c) override { note("Shift", c); }
    void OnJoyDetect(const CallbackContext& c) override { note("JoyDetect", c); }
};

// Counts callbacks without telling actions or phases apart; enough to see whether the UI map is
// still connected.
struct UIReceiver : NewControls::IUIActions {
    int calls = 0;
    void OnNavigate(const CallbackContext&) override { ++calls; }
    void OnSubmit(const CallbackContext&) override { ++calls; }
    void OnCancel(const CallbackContext&) override { ++calls; }
    void OnPoint(const CallbackContext&) override { ++calls; }
    void OnClick(const CallbackContext&) override { ++calls; }
    void OnScrollWheel(const CallbackContext&) override { ++calls; }
    void OnMiddleClick(const CallbackContext&) override { ++calls; }
    void OnRightClick(const CallbackContext&) override { ++calls; }
    void OnTrackedDevicePosition(const CallbackContext&) override { ++calls; }
    void OnTrackedDeviceOrientation(const CallbackContext&) override { ++calls; }
    void OnF5(const CallbackContext&) override { ++calls; }
    void OnF9(const CallbackContext&) override { ++calls; }
    void OnHideDialogue(const CallbackContext&) override { ++calls; }
};

class CallbacksTest : public ::testing::Test {
protected:
    // Members are initialized in the order declared: the feed and the set are both built from
    // input, so it must stay first. It is also destroyed last.
    engine::InputSystem input;
    engine::InputTestFeed feed{input};
    std::unique_ptr<NewControls> controls = NewControls::Create(input);
    double t = 0;
    // Press and release each get a frame of their own, and t keeps growing across calls: the first
    // tap runs at 0.1 and 0.2, the next at 0.3 and 0.4.
    void tapShift() {
        feed.press(Key::LeftShift);
        feed.frame(t += 0.1);
        feed.release(Key::LeftShift);
        feed.frame(t += 0.1);
    }
    void SetUp() override { controls->Enable(); }
};

TEST_F(CallbacksTest, OneOperationHearsAllThreePhases) {
    PlayerReceiver r;
    controls->Player().AddCallbacks(&r);
    tapShift();
    EXPECT_EQ(r.heard, "Shift.Started Shift.Performed Shift.Canceled ");
}

// A second add of the same receiver must not double the phases, and one remove must then be enough
// to silence it. Adding nullptr has no effect.
TEST_F(CallbacksTest, AddingTwiceSubscribesOnceAndRemovingOnceDisconnects) {
    PlayerReceiver r;
    controls->Player().AddCallbacks(&r);
    controls->Player().AddCallbacks(&r);
    controls->Player().AddCallbacks(nullptr);
    tapShift();
    EXPECT_EQ(r.heard, "Shift.Started Shift.Performed Shift.Canceled ");
    r.heard.clear();
    controls->Player().RemoveCallbacks(&r);
    tapShift();
    EXPECT_EQ(r.heard, "");
    PlayerReceiver stranger;
    controls->Player().RemoveCallbacks(&stranger);  // not connected: nothing
}

// Setting a receiver drops those already on that map and connects the new one; receivers of the
// other map are left alone.
TEST_F(CallbacksTest, SetCallbacksReplacesOnlyThatMapsReceivers) {
    PlayerReceiver a, b;
    UIReceiver ui;
    controls->Player().AddCallbacks(&a);
    controls->UI().AddCallbacks(&ui);
    controls->Player().SetCallbacks(&b);
    tapShift();
    EXPECT_EQ(a.heard, "");
    EXPECT_EQ(b.heard, "Shift.Started Shift.Performed Shift.Canceled ");
    // With nullptr the map ends up with no receiver at all.
    controls->Player().SetCallbacks(nullptr);
    b.heard.clear();
    // Enter goes out with the first frame of the tap and is never released, so Submit gives
    // Started and Performed but no Canceled: 2 calls.
    feed.press(Key::Enter);
    tapShift();
    EXPECT_EQ(b.heard, "");
    EXPECT_EQ(ui.calls, 2) << "Submit started and performed";
}

// Connections belong to the map, not to its enabled state: a tap while disabled is not heard, and
// after enabling the receiver hears the next one without being added again.
TEST_F(CallbacksTest, ReceiversStayAcrossDisableAndEnable) {
    PlayerReceiver r;
    controls->Player().AddCallbacks(&r);
    controls->Disable();
    tapShift();
    EXPECT_EQ(r.heard, "");
    controls->Enable();
    tapShift();
    EXPECT_EQ(r.heard, "Shift.Started Shift.Performed Shift.Canceled ");
}

}  // namespace
}  // namespace game
