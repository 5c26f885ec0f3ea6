// The single list of the game's component types, shared by the world and its tools.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace app {

/// Registers every component type of every module with the registry.
void registerAllTypes(engine::ComponentRegistry& registry);

}  // namespace app
