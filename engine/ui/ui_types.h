// Registers the UI component types and their scene-data fields.
#pragma once

namespace engine {

class ComponentRegistry;

/// Adds every UI component type (canvas, boxes, graphics, widgets, layout, joystick).
void registerUiTypes(ComponentRegistry& registry);

}  // namespace engine
