// The dialogue layer's component types in scene data.
#include "dialogue/dialogue_types.h"

#include <gtest/gtest.h>

#include "dialogue/input_device_manager.h"
#include "dialogue/nearby_selector.h"
#include "dialogue/quest_log_hotkey.h"
#include "dialogue/save_slot_panel.h"
#include "dialogue/timed_event.h"
#include "engine/scene/field_codecs.h"
#include "tests/support/test_world.h"

namespace {

// Counts the calls a scene event makes.
class Counter : public engine::Component {
public:
    int hits = 0;
    void hit() { ++hits; }
};

// Each test starts with a fresh world whose registry already holds the dialogue types and Counter,
// so scene text can name them.
class DialogueTypesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Scene text refers to component types by name, so registration has to come before a test
        // loads any JSON.
        dialogue::registerDialogueTypes(world.registry());
        // The string "hit" is what the onTimeReached entry names, and the member pointer ties it
        // to the function.
        world.registry().add<Counter>("Counter").method("hit", &Counter::hit);
    }
    testing_support::TestWorld world;
};

TEST_F(DialogueTypesTest, SceneDataSetsFieldsAndEventsCallRegisteredMethods) {
    // References are written as object ids: the TimedEvent targets its own object 2, the hotkey
    // points at the window beside it on object 3, and the panel names object 5, which appears
    // later in the list.
    world.loadJson(R"({"objects": [
      {"id": 1, "name": "Player", "components": [
        {"type": "NearbySelector", "useKey": "E", "useButton": "", "enableTouch": true, "range": 3},
        {"type": "InputDeviceManager", "inputDevice": "Touch"}]},
      {"id": 2, "name": "Clock", "components": [
        {"type": "Counter"},
        {"type": "TimedEvent", "duration": 0.25, "onTimeReached": [
          {"target": 2, "component": "Counter", "method": "hit"}]}]},
      {"id": 3, "name": "Journal", "components": [{"type": "QuestLogWindow"},
        {"type": "QuestLogHotkey", "key": null, "buttonName": "H", "window": {"object": 3, "type": "QuestLogWindow"}}]},
      {"id": 4, "name": "LoadPanel", "components": [{"type": "MenuPanel"},
        {"type": "SaveSlotPanel", "mode": "Load", "slotButtons": [{"object": 5, "type": "SlotButton"}]}]},
      {"id": 5, "name": "Slot 0", "parent": 4, "components": [{"type": "SlotButton"}]}]})");
    engine::Scene& scene = world.scene();
    auto* selector = scene.findFirst<dialogue::NearbySelector>();
    ASSERT_NE(selector, nullptr);
    EXPECT_EQ(selector->useKey, engine::Key::E);
    EXPECT_EQ(selector->useButton, "");
    EXPECT_TRUE(selector->enableTouch);
    EXPECT_EQ(selector->range, 3);
    EXPECT_EQ(scene.findFirst<dialogue::InputDeviceManager>()->currentDevice(),
              dialogue::InputDeviceKind::Touch);
    auto* hotkey = scene.findFirst<dialogue::QuestLogHotkey>();
    // A JSON null is accepted for a key field and reads as Key::None, so here the hotkey is left
    // with its button name alone.
    EXPECT_EQ(hotkey->key, engine::Key::None);
    EXPECT_EQ(hotkey->questLogWindow(), scene.findFirst<dialogue::QuestLogWindow>());
    auto* panel = scene.findFirst<dialogue::SaveSlotPanel>();
    EXPECT_EQ(panel->mode, dialogue::SlotPanelMode::Load);
    ASSERT_EQ(panel->slotButtons.size(), 1u);
    // The scene data gives the SlotButton no number, yet it reports 0, its index in slotButtons.
    EXPECT_EQ(panel->button(0)->slot(), 0);

    // Twelve frames reach 0.24 s and the thirteenth 0.26 s, so the 0.25 s duration is passed in
    // the last frame and the event has fired once.
    world.frames(13, 0.02f);  // 0.25 s of game time
    EXPECT_EQ(scene.findFirst<Counter>()->hits, 1);
    auto* type = world.registry().find("NearbySelector");
    ASSERT_NE(type, nullptr);
    // Having the method in the registry is what lets a scene event call it by name, as the
    // Counter's hit is called above.
    EXPECT_TRUE(type->hasMethod("useCurrentSelection"));
}

TEST_F(DialogueTypesTest, AnUnknownKeyNameIsAnErrorNamingTheField) {
    // Passing false for expectOk marks the failed load as the expected outcome, and the returned
    // result carries the error text.
    auto r = world.loadJson(R"({"objects": [{"id": 1, "name": "Player", "components": [
        {"type": "NearbySelector", "useKey": "Hyper"}]}]})",
                            /*expectOk=*/false);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("useKey"), std::string::npos) << r.error;
    EXPECT_NE(r.error.find("unknown key 'Hyper'"), std::string::npos) << r.error;
}

}  // namespace
