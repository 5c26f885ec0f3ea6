// Registers the dialogue layer's component types with the engine's component registry.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace dialogue {

/// Adds the dialogue layer's scene components (input device, selector, usable objects, timed
/// event, menu framework, quest log window, tracker and hotkey, and the views drawn over the UI
/// toolkit with their parts) with their fields and methods.
void registerDialogueTypes(engine::ComponentRegistry& registry);

}  // namespace dialogue
