/*
 * Builds the key that ties a component to its saved text; without an explicit key, renaming or
 * reparenting the object loses the match.
 */
#include "dialogue/saved_state.h"

#include "engine/core/scene_object.h"

namespace dialogue {

std::string SavedState::effectiveKey() const {
    if (!key.empty()) return key;
    std::string path = gameObject().name();
    // Walks up to the root, prepending names: Chest under Room gives "Room/Chest".
    for (const engine::SceneObject* p = gameObject().parent(); p; p = p->parent())
        path = p->name() + "/" + path;
    const std::string& type = typeName();
    return path + ":" + (type.empty() ? std::string("SavedState") : type);
}

}  // namespace dialogue
