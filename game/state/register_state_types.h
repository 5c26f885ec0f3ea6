// Registers the game-state components (flag store, triggers, quest passes, object flags and
// dialogue hooks) with their scene-data fields and callable methods.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

/// Adds every game-state component type to the registry under its scene-data name.
void registerStateTypes(engine::ComponentRegistry& registry);

}  // namespace game
