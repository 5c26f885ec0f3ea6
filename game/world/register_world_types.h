// Registers the world components (NPC bodies, path movers, scripted hero walk, authoring helpers)
// with their scene-data fields and callable methods.
#pragma once

namespace engine {
class ComponentRegistry;
}  // namespace engine

namespace game {

/// CharMove, CharRouteToObject, NPCMover, TimelineMover, TimelinePathGenerator,
/// TimleLineDebugger and MyAnimMoveScript.
void registerWorldTypes(engine::ComponentRegistry& registry);

}  // namespace game
