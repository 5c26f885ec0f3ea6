// The base of saved-state components: each keeps a text in saved games under its unique key.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace dialogue {

/// Derive from it and answer the two calls. When a game is saved, every saved-state component
/// of the scene (inactive objects included) is asked `recordData` and its text is kept under
/// its key. When a game is loaded, after the loaded scene's components have had `onStart`, every
/// one of them gets `applyData` with the text kept under its key, or an empty text when the
/// saved game holds none. Both are called on the main thread, outside the physics step; they may
/// move, re-parent, enable and disable objects. A text is data: the save system never runs it.
class SavedState : public engine::Component {
public:
    /// The key in saved games; empty: the object's path from the scene root and the component's
    /// type name ("Floor1/NPC container:NPCSaver"). Keys must be unique within a scene.
    std::string key;

    /// The key this component keeps its text under.
    std::string effectiveKey() const;

    /// The text to keep in the saved game.
    virtual std::string recordData() = 0;
    /// The text kept in the loaded game (possibly empty).
    virtual void applyData(const std::string& data) = 0;
};

}  // namespace dialogue
