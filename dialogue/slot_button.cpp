/*
 * Links a slot button to the panel above it, which is looked up on each call and supplies the slot
 * number, the selection and the menu that deletes.
 */
#include "dialogue/slot_button.h"

#include "dialogue/save_slot_panel.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace dialogue {

engine::UiImage* SlotButton::slotImage() const {
    if (engine::UiImage* i = image.get()) return i;
    return getComponent<engine::UiImage>();
}

void SlotButton::setPicture(std::shared_ptr<engine::Sprite> sprite) {
    // The image takes a copy first, because the next line moves `sprite` away.
    if (engine::UiImage* i = slotImage()) i->sprite = sprite;
    picture_ = std::move(sprite);
}

std::shared_ptr<engine::Sprite> SlotButton::picture() const {
    if (engine::UiImage* i = slotImage()) return i->sprite;
    return picture_;
}

SaveSlotPanel* SlotButton::panel() const {
    return gameObject().getComponentInParent<SaveSlotPanel>();
}

int SlotButton::slot() const {
    SaveSlotPanel* p = panel();
    return p ? p->slotOf(*this) : -1;
}

void SlotButton::click() {
    SaveSlotPanel* p = panel();
    if (int n = slot(); p && n >= 0) p->selectSlot(n);
}

void SlotButton::deleteGame() {
    SaveSlotPanel* p = panel();
    SaveMenu* menu = p ? p->saveMenu() : nullptr;
    int n = slot();
    if (!menu || n < 0) return;
    // The button is cleared only if the deletion succeeded; otherwise it keeps its summary.
    if (menu->deleteSlot(n)) setState(false, {});
}

}  // namespace dialogue
