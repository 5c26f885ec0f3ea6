// Registers the glitch effects, the afterimage trail and the small sprite and light helpers
// with their scene-data fields and callable methods.
#pragma once

namespace engine {
class ComponentRegistry;
}  // namespace engine

namespace game {

/// Glitch, PassiveGlitch, Shift, LightBlink, HideShow, SpriteToAnother and SortingOrderByY.
void registerGlitchAndHelperTypes(engine::ComponentRegistry& registry);

}  // namespace game
