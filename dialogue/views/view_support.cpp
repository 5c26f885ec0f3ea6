/*
 * Resolves an object handle in two hops, from component to runtime and from runtime to scene
 * bridge, and builds the labels that name a component in log messages.
 */
#include "dialogue/views/view_support.h"

#include <fmt/format.h>

#include "dialogue/quest_log_window.h"
#include "dialogue/runtime.h"
#include "engine/core/scene_object.h"

namespace dialogue {

Runtime* viewRuntime(const engine::Component& component) {
    return runtimeFor(component);
}

engine::SceneObject* sceneObjectOf(const engine::Component& component, ObjectHandle handle) {
    if (!handle) return nullptr;
    Runtime* runtime = viewRuntime(component);
    // Either hop can come up empty, so each pointer is tested before the next is used.
    SceneBridge* bridge = runtime ? runtime->sceneBridge() : nullptr;
    return bridge ? bridge->sceneObject(handle) : nullptr;
}

std::string describe(const engine::Component& component, std::string_view type) {
    return fmt::format("{} on '{}'", type, component.gameObject().name());
}

}  // namespace dialogue
