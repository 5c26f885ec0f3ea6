// Clean-up shared by the zones that keep one copy object per body.
#pragma once

#include <optional>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "game/effects/collider_table.h"

namespace game::reflection_copies {

/// Destroys a copy taken out of a zone's table, if there was one and it still exists.
inline void destroyTaken(const std::optional<engine::Ref<engine::SceneObject>>& copy) {
    if (copy)
        if (engine::SceneObject* c = copy->get()) c->destroy();
}

/// Destroys every copy the table holds and empties it.
inline void destroyAll(ColliderTable<engine::Ref<engine::SceneObject>>& copies) {
    for (auto& [id, copy] : copies)
        if (engine::SceneObject* c = copy.get()) c->destroy();
    copies.clear();
}

}  // namespace game::reflection_copies
