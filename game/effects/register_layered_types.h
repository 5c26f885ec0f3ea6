// Registers the layered-model reactions (clap, look factor, texture swap) for scene data.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

/// "ClapScript", "ParametrChange" and "ModelTextureReplacer" with the methods scenes call.
void registerLayeredTypes(engine::ComponentRegistry& registry);

}  // namespace game
