#include "dialogue/menu_panel.h"

#include "dialogue/save_slot_panel.h"
#include "engine/core/scene_object.h"

namespace dialogue {

bool MenuPanel::isOpen() const {
    return gameObject().activeSelf() && !destroyRequested();
}

void MenuPanel::open() {
    if (isOpen() || destroyRequested()) return;
    gameObject().setActive(true);
    // Slot panels of this panel read their slots first, so open listeners see fresh buttons.
    for (SaveSlotPanel* slots : gameObject().getComponentsInChildren<SaveSlotPanel>(true))
        if (slots->uiPanel() == this) slots->refresh();
    onOpen.invoke();
}

void MenuPanel::close() {
    if (!isOpen()) return;
    onClose.invoke();
    gameObject().setActive(false);
}

}  // namespace dialogue
