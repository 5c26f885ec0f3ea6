// Registers the physics components with their scene-data fields.
#pragma once

#include "engine/core/component_registry.h"

namespace engine {

void registerPhysicsTypes(ComponentRegistry& registry);

}  // namespace engine
