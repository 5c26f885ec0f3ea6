// The menu framework over the save system: panels, slot buttons and the per-slot callbacks.
#include "dialogue/save_menu.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "dialogue/menu_panel.h"
#include "dialogue/runtime.h"
#include "dialogue/save_slot_panel.h"
#include "dialogue/save_system.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "tests/support/temp_data_folder.h"
#include "tests/support/test_world.h"

namespace {

using dialogue::SaveSlotPanel;
using dialogue::SlotButton;

class SaveMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A saved game records a build index, so index 0 needs an entry in the build list for a
        // load to be accepted; this room gives it one.
        std::ofstream(scenes / "room.json") << R"({"name": "Room", "objects": []})";
        world.scenes.setBuildList({(scenes / "room.json").string()});
        ASSERT_TRUE(runtime.loadDatabase("content/dialogue/demo.json"));
        engine::Scene& scene = world.scene();  // "Test", build index 0
        menu = scene.createObject("Saves").addComponent<dialogue::SaveMenu>();
        savePanel = makePanel("SavePanel", dialogue::SlotPanelMode::Save);
        loadPanel = makePanel("LoadPanel", dialogue::SlotPanelMode::Load);
        world.frames(1);
    }
    // Builds a closed panel with three slot buttons as its children. Buttons are added in slot
    // order, so the position in slotButtons is the slot: button 2 stands for slot 2.
    SaveSlotPanel* makePanel(const std::string& name, dialogue::SlotPanelMode mode) {
        auto& root = world.scene().createObject(name);
        root.setActive(false);  // panels start closed
        root.addComponent<dialogue::MenuPanel>();
        auto* panel = root.addComponent<SaveSlotPanel>();
        panel->mode = mode;
        for (int i = 0; i < 3; ++i) {
            auto& b = world.scene().createObject(name + " slot " + std::to_string(i), &root);
            panel->slotButtons.push_back(b.addComponent<SlotButton>());
        }
        return panel;
    }

    testing_support::TestWorld world;
    test::TempDataFolder scenes;
    test::TempDataFolder data;
    dialogue::Runtime runtime;
    // SaveMenu is never handed this object. It finds it among the engine's services, as the last
    // test shows by removing it there.
    dialogue::SaveSystem saves{world.engine, world.scenes, runtime,
                               engine::DataFolder::open(data.path())};
    dialogue::SaveMenu* menu = nullptr;
    SaveSlotPanel* savePanel = nullptr;
    SaveSlotPanel* loadPanel = nullptr;
};

TEST_F(SaveMenuTest, TheRecordDetailsHookSeesTheSlotAndMayChangeTheSummary) {
    std::vector<int> first, second;
    menu->recordExtraSlotDetails = [&](int slot, std::string&) { first.push_back(slot); };
    menu->recordExtraSlotDetails = [&](int slot, std::string& summary) {  // replaces the first
        EXPECT_EQ(summary, "Test");
        EXPECT_FALSE(menu->holdsGame(slot)) << "called before the file is written";
        second.push_back(slot);
        // The summary arrives by reference holding the scene name, so what is added here ends up
        // in the saved game: slot 2 reads "Test / day 2".
        summary += " / day 2";
    };
    ASSERT_TRUE(menu->saveSlot(2));
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second, std::vector<int>{2});
    EXPECT_TRUE(menu->holdsGame(2));
    EXPECT_EQ(menu->slotSummary(2), "Test / day 2");
    EXPECT_FALSE(menu->holdsGame(1));
    EXPECT_EQ(menu->slotSummary(1), "");
}

TEST_F(SaveMenuTest, DeletingCallsTheDeleteHookAfterTheFileIsGone) {
    ASSERT_TRUE(menu->saveSlot(1));
    std::vector<int> deleted;
    menu->deleteSlotHook = [&](int slot) {
        EXPECT_FALSE(menu->holdsGame(slot));
        deleted.push_back(slot);
    };
    EXPECT_TRUE(menu->deleteSlot(1));
    EXPECT_EQ(deleted, std::vector<int>{1});
    engine::LogCapture log;
    // No slot has a negative number, so this fails with an error and the hook isn't called a
    // second time.
    EXPECT_FALSE(menu->deleteSlot(-1));
    EXPECT_EQ(deleted.size(), 1u) << "no hook when nothing was deleted";
    EXPECT_EQ(log.count(engine::LogLevel::Error, "slots are numbered from 0"), 1);
}

TEST_F(SaveMenuTest, APanelOpensOnceAndItsSlotButtonsAreFreshForTheOpenListeners) {
    ASSERT_TRUE(menu->saveSlot(2));
    dialogue::MenuPanel* panel = loadPanel->uiPanel();
    ASSERT_NE(panel, nullptr);
    std::vector<std::string> seen;
    // The listener reads the buttons while the panel is opening, so it sees the save in slot 2
    // only if the buttons were refreshed before onOpen fired.
    panel->onOpen.addListener([&] {
        for (int i = 0; i < 3; ++i)
            seen.push_back(loadPanel->button(i)->holdsGame() ? "game" : "empty");
    });
    int closes = 0;
    panel->onClose.addListener([&] { ++closes; });
    EXPECT_FALSE(panel->isOpen());
    panel->open();
    panel->open();  // open already: no second notification
    EXPECT_TRUE(panel->isOpen());
    EXPECT_TRUE(loadPanel->gameObject().activeSelf());
    EXPECT_EQ(seen, (std::vector<std::string>{"empty", "empty", "game"}));
    EXPECT_EQ(loadPanel->button(2)->summary(), "Test");
    EXPECT_EQ(loadPanel->button(2)->slot(), 2);
    // The panel is open, so toggle() closes it. The close() after it finds nothing to close and
    // must not notify again.
    panel->toggle();
    EXPECT_FALSE(panel->isOpen());
    EXPECT_EQ(closes, 1);
    panel->close();
    EXPECT_EQ(closes, 1);
}

TEST_F(SaveMenuTest, SlotButtonsSaveLoadAndDeleteTheirSlot) {
    savePanel->uiPanel()->open();
    // A click acts by the panel's mode: here it saves, on the load panel it loads.
    savePanel->button(1)->click();
    EXPECT_TRUE(menu->holdsGame(1));
    EXPECT_TRUE(savePanel->button(1)->holdsGame()) << "the save panel shows the new game";

    loadPanel->uiPanel()->open();
    loadPanel->button(0)->click();  // an empty slot on the load panel does nothing
    // applyPending() returning false shows that no load is waiting.
    EXPECT_FALSE(saves.applyPending());
    // Starts at -1 because 0 is a valid slot and couldn't be told from no call.
    int started = -1;
    menu->onLoadStarted.addListener([&](int slot) { started = slot; });
    // The click leaves a load pending, which applyPending() reports with true, and listeners get
    // the slot number.
    loadPanel->button(1)->click();
    EXPECT_TRUE(saves.applyPending());
    EXPECT_EQ(started, 1);

    int hooked = -1;
    menu->deleteSlotHook = [&](int slot) { hooked = slot; };
    // Deleting through the button calls the menu's hook too, and afterwards both the button and
    // the menu must show the slot as empty.
    loadPanel->button(1)->deleteGame();
    EXPECT_EQ(hooked, 1);
    EXPECT_FALSE(loadPanel->button(1)->holdsGame());
    EXPECT_FALSE(menu->holdsGame(1));
}

TEST_F(SaveMenuTest, TheSlotPictureIsShownByTheButtonsImage) {
    auto sprite = engine::Sprite::wholeTexture(engine::Texture::create(4, 4),
                                               engine::pivots::center, 100, "GameSlotButton1");
    ASSERT_NE(sprite, nullptr);
    SlotButton* withImage = loadPanel->button(1);
    auto* image = withImage->gameObject().addComponent<engine::UiImage>();
    // The image was added after the button was made, so the button can't have relied on an image
    // present from the start.
    withImage->setPicture(sprite);
    EXPECT_EQ(image->sprite, sprite);
    EXPECT_EQ(withImage->picture(), sprite);
    withImage->setPicture(nullptr);
    EXPECT_EQ(image->sprite, nullptr);
    SlotButton* plain = loadPanel->button(2);  // no image: the picture is still kept
    plain->setPicture(sprite);
    EXPECT_EQ(plain->picture(), sprite);
}

TEST_F(SaveMenuTest, WithoutASaveSystemEveryOperationIsAnError) {
    world.engine.services().remove<dialogue::SaveSystem>();
    engine::LogCapture log;
    EXPECT_FALSE(menu->saveSlot(0));
    EXPECT_FALSE(menu->loadSlot(0));
    EXPECT_FALSE(menu->deleteSlot(0));
    EXPECT_FALSE(menu->holdsGame(0));
    // Four calls but three errors: one of them answers false without logging.
    EXPECT_EQ(log.count(engine::LogLevel::Error, "no save system"), 3);
}

}  // namespace
