// Registers the player, camera and scene-flow components and the start-position record's loader.
#pragma once

namespace engine {
class AssetCache;
class ComponentRegistry;
}  // namespace engine

namespace game {

/// Adds "Move2", "MainMenu" and "MainMenuFix" with their scene fields and callable methods.
void registerPlayerTypes(engine::ComponentRegistry& registry);

/// Lets `assets` load the records these components refer to (the start position `VectorValue`).
void registerPlayerAssetLoaders(engine::AssetCache& assets);

}  // namespace game
