/*
 * Turns slot numbers into the save system's slot names and wraps its operations with hooks and
 * events. Save, load and delete first pass through system(), which logs and returns null for a
 * negative slot or a missing service. The events and the delete hook run only after the save
 * system reports success. The two queries make the same checks without logging.
 */
#include "dialogue/save_menu.h"

#include "dialogue/save_system.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace dialogue {

SaveSystem* SaveMenu::system(const char* action, int slot) const {
    if (slot < 0) {
        engine::Log::error("SaveMenu on '{}': cannot {} slot {} (slots are numbered from 0)",
                           name(), action, slot);
        return nullptr;
    }
    SaveSystem* s = services().get<SaveSystem>();
    if (!s)
        engine::Log::error("SaveMenu on '{}': cannot {} slot {}: no save system", name(), action,
                           slot);
    return s;
}

bool SaveMenu::saveSlot(int slot) {
    SaveSystem* s = system("save", slot);
    if (!s) return false;
    std::string summary = scene().name();
    // Runs before the save because the summary it edits goes into the file; a save that then fails
    // does not undo the hook's work.
    if (auto hook = recordExtraSlotDetails) hook(slot, summary);
    if (!s->save(SaveSystem::slotName(slot), summary)) return false;
    onSaved.invoke(slot);
    return true;
}

bool SaveMenu::loadSlot(int slot) {
    SaveSystem* s = system("load", slot);
    if (!s || !s->load(SaveSystem::slotName(slot))) return false;
    // Variables and quests already hold the saved values here, but the scene's components get
    // their texts later.
    onLoadStarted.invoke(slot);
    return true;
}

bool SaveMenu::deleteSlot(int slot) {
    SaveSystem* s = system("delete", slot);
    if (!s || !s->remove(SaveSystem::slotName(slot))) return false;
    if (auto hook = deleteSlotHook) hook(slot);
    onDeleted.invoke(slot);
    return true;
}

bool SaveMenu::holdsGame(int slot) const {
    SaveSystem* s = slot >= 0 ? services().get<SaveSystem>() : nullptr;
    return s && s->exists(SaveSystem::slotName(slot));
}

std::string SaveMenu::slotSummary(int slot) const {
    SaveSystem* s = slot >= 0 ? services().get<SaveSystem>() : nullptr;
    if (!s || !s->exists(SaveSystem::slotName(slot))) return {};
    SavedGameResult r = s->read(SaveSystem::slotName(slot));
    return r.ok() ? r.game->summary : std::string();
}

}  // namespace dialogue
