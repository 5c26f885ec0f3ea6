// The save component of the menu framework: per-slot save, load and delete, with the game's
// replaceable record-details and deleted-slot hooks.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace dialogue {

class SaveSystem;

/// Reaches the process's SaveSystem service; without one every operation logs an error and
/// does nothing. Slot numbers are 0 or more.
class SaveMenu : public engine::Component {
public:
    /// Called when a slot is saved, before the file is written, with the slot and the summary
    /// the slot will show (the scene's name by default), which it may change. Replace it by
    /// assignment; empty: nothing extra is recorded.
    std::function<void(int slot, std::string& summary)> recordExtraSlotDetails;
    /// Called after a slot's saved game was deleted. Replace it by assignment.
    std::function<void(int slot)> deleteSlotHook;

    /// Raised after a slot was saved, loaded (the load has begun) or deleted.
    engine::Event<int> onSaved;
    engine::Event<int> onLoadStarted;
    engine::Event<int> onDeleted;

    /// Records the active scene into `slot`.
    bool saveSlot(int slot);
    /// Loads the slot's saved game; a missing or corrupt one is an error and nothing changes.
    bool loadSlot(int slot);
    /// Deletes the slot's saved game, then calls `deleteSlotHook`.
    bool deleteSlot(int slot);
    /// Whether the slot holds a saved game.
    bool holdsGame(int slot) const;
    /// The summary of the slot's saved game ("" when it holds none or it does not read).
    std::string slotSummary(int slot) const;

private:
    SaveSystem* system(const char* action, int slot) const;
};

}  // namespace dialogue
