// One slot button of a save or load panel: its picture, its summary and whether it holds a game.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"

namespace engine {
class Sprite;
}

namespace dialogue {

class SaveSlotPanel;

/// Sits under a `SaveSlotPanel`, which numbers its buttons by their place in its list. The
/// picture is what the button's image shows (drawn by the UI toolkit); the game sets it.
class SlotButton : public engine::Component {
public:
    /// The slot picture; null shows none.
    std::shared_ptr<engine::Sprite> picture;

    void setPicture(std::shared_ptr<engine::Sprite> sprite) { picture = std::move(sprite); }
    /// The saved game's summary, "" for an empty slot (filled by the panel when it opens).
    const std::string& summary() const { return summary_; }
    bool holdsGame() const { return holdsGame_; }
    /// The slot number (the place in its panel's list), or -1 outside one.
    int slot() const;

    /// The button was pressed: its panel saves into or loads from this slot.
    void click();
    /// Deletes this slot's saved game.
    void deleteGame();

    /// Set by the panel.
    void setState(bool holdsGame, std::string summary) {
        holdsGame_ = holdsGame;
        summary_ = std::move(summary);
    }

private:
    SaveSlotPanel* panel() const;
    bool holdsGame_ = false;
    std::string summary_;
};

}  // namespace dialogue
