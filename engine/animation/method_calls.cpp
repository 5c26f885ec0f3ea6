/*
 * Walks one object's components by index and passes a named call to each live one whose registered
 * type has the method, counting the receivers so a caller can tell when nothing answered.
 */
#include "engine/animation/method_calls.h"

#include <typeindex>

namespace engine {

int callOnObject(const ComponentRegistry& registry, SceneObject& object, const std::string& method,
                 std::span<const Value> args, const std::string& componentType) {
    int receivers = 0;
    // A call may add components; those added now are not called this time.
    size_t count = object.components().size();
    // The size is read again on each pass because a called method may also shrink the list.
    for (size_t i = 0; i < count && i < object.components().size(); ++i) {
        Component* c = object.components()[i].get();
        if (c->destroyRequested() || !c->alive()) continue;
        const ComponentType* type =
            c->type() ? c->type() : registry.find(std::type_index(typeid(*c)));
        if (!type || !type->hasMethod(method)) continue;
        if (!componentType.empty() && type->name != componentType) continue;
        ++receivers;
        registry.call(*c, method, args);
    }
    return receivers;
}

}  // namespace engine
