// Registers the skip-mode and settings components with their scene-data fields and callable
// methods.
#pragma once

namespace engine {
class ComponentRegistry;
}  // namespace engine

namespace game {

/// TimeController, AudioAndAlphaController and GraphicsSettingsManager.
void registerSettingsTypes(engine::ComponentRegistry& registry);

}  // namespace game
