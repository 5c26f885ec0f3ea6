// Registers the warehouse job (WarehouseJobManager) with its scene-data fields and callable
// methods.
#pragma once

namespace engine {
class ComponentRegistry;
}  // namespace engine

namespace game {

/// WarehouseJobManager.
void registerWarehouseTypes(engine::ComponentRegistry& registry);

}  // namespace game
