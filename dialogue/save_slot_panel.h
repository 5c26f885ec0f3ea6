// The save panel and the load panel of the menu framework: a list of slot buttons over the
// save menu's per-slot operations.
#pragma once

#include <vector>

#include "dialogue/menu_panel.h"
#include "dialogue/save_menu.h"
#include "dialogue/slot_button.h"

namespace dialogue {

enum class SlotPanelMode { Save, Load };

/// Sits on its MenuPanel's object or below it. `slotButtons[i]` is slot i. When the panel
/// opens, every button learns whether its slot holds a saved game and the game's summary,
/// before the panel's open listeners run, so they see fresh buttons. Pressing a button saves
/// into the slot (save panel) or loads it (load panel, only a slot that holds a game).
class SaveSlotPanel : public engine::Component {
public:
    SlotPanelMode mode = SlotPanelMode::Load;
    /// The save menu that carries the per-slot operations; empty: the first in the scene.
    engine::Ref<SaveMenu> menu;
    std::vector<engine::Ref<SlotButton>> slotButtons;

    /// The panel to open: the MenuPanel on this object or its nearest ancestor, or null.
    MenuPanel* uiPanel() const;
    /// The save menu in use, or null.
    SaveMenu* saveMenu() const;
    /// The place of `button` in the list, or -1.
    int slotOf(const SlotButton& button) const;
    /// Slot button `slot`, or null outside the list.
    SlotButton* button(int slot) const;

    /// Saves into or loads from `slot`, by the panel's mode.
    void selectSlot(int slot);
    /// Reads every slot's state into its button.
    void refresh();
};

}  // namespace dialogue
