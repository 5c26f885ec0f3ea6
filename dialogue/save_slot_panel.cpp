/*
 * Connects a list of slot buttons to a save menu, with a button's index serving as its slot
 * number. A press goes through selectSlot(), which saves or loads by mode, and refresh() pushes
 * the state of the slots back into the buttons.
 */
#include "dialogue/save_slot_panel.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace dialogue {

MenuPanel* SaveSlotPanel::uiPanel() const {
    return gameObject().getComponentInParent<MenuPanel>();
}

SaveMenu* SaveSlotPanel::saveMenu() const {
    if (SaveMenu* m = menu.get()) return m;
    return scene().findFirst<SaveMenu>(/*includeInactive=*/true);
}

int SaveSlotPanel::slotOf(const SlotButton& button) const {
    for (size_t i = 0; i < slotButtons.size(); ++i)
        if (slotButtons[i].get() == &button) return static_cast<int>(i);
    return -1;
}

SlotButton* SaveSlotPanel::button(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(slotButtons.size())) return nullptr;
    return slotButtons[slot].get();
}

void SaveSlotPanel::selectSlot(int slot) {
    SaveMenu* m = saveMenu();
    if (!m) {
        engine::Log::error("SaveSlotPanel on '{}': no save menu in the scene", name());
        return;
    }
    if (mode == SlotPanelMode::Save) {
        if (m->saveSlot(slot)) refresh();
        return;
    }
    if (!m->holdsGame(slot)) return;  // an empty slot on the load panel does nothing
    m->loadSlot(slot);
}

void SaveSlotPanel::refresh() {
    SaveMenu* m = saveMenu();
    for (size_t i = 0; i < slotButtons.size(); ++i) {
        // An empty reference is skipped but keeps its number: in {A, empty, B}, B is still slot 2.
        SlotButton* b = slotButtons[i].get();
        if (!b) continue;
        int n = static_cast<int>(i);
        bool holds = m && m->holdsGame(n);
        // Each filled slot's file is read and parsed for its summary; a file that does not parse
        // still counts as held, with an empty summary.
        b->setState(holds, holds ? m->slotSummary(n) : std::string());
    }
}

}  // namespace dialogue
