/*
 * Ties a picture to each save slot by way of the settings store. onStart hooks into the save menu,
 * so recording a slot writes a sprite name and deleting it erases that name, and it listens for
 * the load panel's opening. On opening, AddBenchImages reads the names back and looks the sprites
 * up in benchImages. The slot number links the settings key, the sprite name and the button index,
 * so the three must stay aligned.
 */
#include "game/ui/custom_save_info.h"

#include "dialogue/menu_panel.h"
#include "dialogue/save_menu.h"
#include "dialogue/save_slot_panel.h"
#include "dialogue/slot_button.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite.h"
#include "engine/settings/settings_store.h"

namespace game {

std::string CustomSaveInfo::slotKey(int slotNum) { return "BenchImage_Slot" + std::to_string(slotNum); }

void CustomSaveInfo::onStart() {
    // The hooks outlive nothing: once this component is gone they do nothing.
    engine::Ref<CustomSaveInfo> self(this);
    if (auto* menu = scene().findFirst<dialogue::SaveMenu>()) {
        // The handle is captured instead of `this` because the menu keeps the hook and may call it
        // after this component is destroyed.
        menu->recordExtraSlotDetails = [self](int slot, std::string& summary) {
            if (CustomSaveInfo* info = self.get()) info->RecordExtraSlotDetails(slot, summary);
        };
        menu->deleteSlotHook = [self](int slot) {
            if (CustomSaveInfo* info = self.get()) info->DeleteSlot(slot);
        };
    } else {
        engine::Log::warning("CustomSaveInfo on '{}': the scene has no save menu; slots get no "
                             "pictures",
                             gameObject().name());
    }
    dialogue::SaveSlotPanel* load = loadGamePanel.get();
    dialogue::MenuPanel* panel = load ? load->uiPanel() : nullptr;
    if (!panel) {
        engine::Log::warning("CustomSaveInfo on '{}': no load panel to show slot pictures on",
                             gameObject().name());
        return;
    }
    // Remembered because onDestroy must remove the listener from this very panel, even if
    // loadGamePanel has been pointed elsewhere since.
    listenedPanel_ = panel;
    openListener_ = panel->onOpen.addListener([self] {
        if (CustomSaveInfo* info = self.get()) info->AddBenchImages();
    });
}

void CustomSaveInfo::onDestroy() {
    // Does nothing when onStart found no load panel or when the panel is already gone.
    if (dialogue::MenuPanel* panel = listenedPanel_.get())
        panel->onOpen.removeListener(openListener_);
}

void CustomSaveInfo::RecordExtraSlotDetails(int slotNum, std::string& /*summaryInfo*/) {
    auto* store = services().get<engine::SettingsStore>();
    if (!store) {
        engine::Log::warning("CustomSaveInfo: no settings store to record slot {}", slotNum);
        return;
    }
    // Not flushed: the store is saved with the game's other settings.
    store->setString(slotKey(slotNum), "GameSlotButton" + std::to_string(slotNum));
}

void CustomSaveInfo::DeleteSlot(int slotNum) {
    if (auto* store = services().get<engine::SettingsStore>()) store->deleteKey(slotKey(slotNum));
    // The picture is cleared at once, even without a settings store, so a load panel already on
    // screen does not keep showing the deleted slot.
    if (dialogue::SaveSlotPanel* load = loadGamePanel.get())
        if (dialogue::SlotButton* button = load->button(slotNum)) button->setPicture(nullptr);
}

void CustomSaveInfo::AddBenchImages() {
    dialogue::SaveSlotPanel* load = loadGamePanel.get();
    if (!load) return;
    auto* store = services().get<engine::SettingsStore>();
    for (size_t i = 0; i < load->slotButtons.size(); ++i) {
        dialogue::SlotButton* button = load->slotButtons[i].get();
        if (!button) continue;
        // The button's index serves as the slot number, so an empty entry in slotButtons is
        // skipped but still uses up its number.
        const std::string name = store ? store->getString(slotKey(static_cast<int>(i))) : std::string();
        // An empty or unknown name yields null, which is set as well, so a picture from an earlier
        // opening does not linger.
        button->setPicture(pictureNamed(name));
    }
}

std::shared_ptr<engine::Sprite> CustomSaveInfo::pictureNamed(const std::string& name) const {
    if (name.empty()) return nullptr;
    // Null entries are tolerated, and if two sprites share a name the earlier one wins.
    for (const auto& sprite : benchImages)
        if (sprite && sprite->name() == name) return sprite;
    return nullptr;
}

}  // namespace game
