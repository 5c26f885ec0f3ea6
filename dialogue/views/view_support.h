// Small helpers shared by the dialogue layer's UI views: scene lookups and messages.
#pragma once

#include <string>
#include <string_view>

#include "dialogue/object_handle.h"

namespace engine {
class Component;
class SceneObject;
}  // namespace engine

namespace dialogue {

class Runtime;

/// The runtime a view component uses (the engine's service, else the process's), or null.
Runtime* viewRuntime(const engine::Component& component);
/// The live scene object a line's handle stands for, through the runtime's scene bridge; null
/// when there is no bridge, no handle or the object is gone.
engine::SceneObject* sceneObjectOf(const engine::Component& component, ObjectHandle handle);
/// "Type on 'Object'", naming a component in log lines.
std::string describe(const engine::Component& component, std::string_view type);

}  // namespace dialogue
