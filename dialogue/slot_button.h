// One slot button of a save or load panel: its picture, its summary and whether it holds a game.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"

namespace engine {
class Sprite;
class UiImage;
}  // namespace engine

namespace dialogue {

class SaveSlotPanel;

/// Sits under a `SaveSlotPanel`, which numbers its buttons by their place in its list. Its
/// picture is shown by the button's UI image; the game sets it.
class SlotButton : public engine::Component {
public:
    /// The image that shows the slot picture; empty: the UI image on this object, if any.
    engine::Ref<engine::UiImage> image;

    /// The button's UI image, or null.
    engine::UiImage* slotImage() const;
    /// Shows `sprite` as the slot picture (null shows none).
    void setPicture(std::shared_ptr<engine::Sprite> sprite);
    /// The slot picture, or null.
    std::shared_ptr<engine::Sprite> picture() const;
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
    std::shared_ptr<engine::Sprite> picture_;  // kept for a button without an image
    bool holdsGame_ = false;
    std::string summary_;
};

}  // namespace dialogue
