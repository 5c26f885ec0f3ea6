// Registers the bouncing ball (Cirkle) with its scene-data fields.
#pragma once

namespace engine {
class ComponentRegistry;
}  // namespace engine

namespace game {

/// Cirkle.
void registerBallTypes(engine::ComponentRegistry& registry);

}  // namespace game
