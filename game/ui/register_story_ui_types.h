// Registers the story UI components (rich-text links, the save screen and its slot pictures,
// the story picture) with their scene-data fields and callable methods.
#pragma once

namespace engine {
class ComponentRegistry;
}  // namespace engine

namespace game {

/// LinkController, LinkCollider2D, LinkObjectUI, SaveLoadScreen, CustomSaveInfo,
/// CustomBenchExample, ShowImage and ZoomAndPanUI.
void registerStoryUiTypes(engine::ComponentRegistry& registry);

}  // namespace game
