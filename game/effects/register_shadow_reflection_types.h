// Registers the light-zone shadows and the mirror and floor reflections with their scene-data
// fields.
#pragma once

namespace engine {
class ComponentRegistry;
}  // namespace engine

namespace game {

/// MyShadowTryFix, MyShadowTry, GPTReflex, MirrorReFLEX, Ymirror and MirrorFix.
void registerShadowAndReflectionTypes(engine::ComponentRegistry& registry);

}  // namespace game
