// Registers the game's input components (registration, shortcut, probe) with the registry.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

/// Adds "DemoInputRegistration", "MyButtonControl" and "GameInputNew".
void registerInputTypes(engine::ComponentRegistry& registry);

}  // namespace game
