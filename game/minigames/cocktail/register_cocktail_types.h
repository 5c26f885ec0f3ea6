// Registers the cocktail glass (Cocktail and its Drink records) with its scene-data fields and
// callable methods.
#pragma once

namespace engine {
class ComponentRegistry;
}  // namespace engine

namespace game {

/// Cocktail.
void registerCocktailTypes(engine::ComponentRegistry& registry);

}  // namespace game
