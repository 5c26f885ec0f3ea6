// Calling a registered method by name on the components of one object: how animation events
// and cut-scene signals reach the game's operations.
#pragma once

#include <span>
#include <string>

#include "engine/core/component_registry.h"

namespace engine {

/// Calls `method` with `args` on every component of `object` whose registered type has a
/// method of that name (only those of type `componentType` when it is not empty), in the
/// object's component order. Returns how many components had the method.
int callOnObject(const ComponentRegistry& registry, SceneObject& object, const std::string& method,
                 std::span<const Value> args, const std::string& componentType = {});

}  // namespace engine
