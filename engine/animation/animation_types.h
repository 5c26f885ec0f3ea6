// Registers the animation components and their callable methods with the component registry.
#pragma once

#include "engine/core/component_registry.h"

namespace engine {

/// Adds "AnimationController", "CutscenePlayer", "SpriteLibrary" and "SpriteResolver" with
/// the methods scene events, signals and dialogue sequences call.
void registerAnimationTypes(ComponentRegistry& registry);

}  // namespace engine
