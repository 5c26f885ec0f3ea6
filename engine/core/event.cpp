/*
 * Delivers one scene-configured event call, either to the target object itself or to its first
 * live component of the named type. Methods are chosen by the same overload rules as registry
 * calls. A call that cannot be resolved is dropped without an error result, so the event's
 * remaining targets still run.
 */
#include "engine/core/event.h"

#include "engine/core/scene.h"

namespace engine {

void invokePersistent(const PersistentCall& call, std::span<const Value> eventArgs) {
    SceneObject* target = call.target.get();
    // A destroyed target is logged, while one that is merely empty is skipped quietly.
    if (!target) {
        if (call.target.wasDestroyed())
            Log::warning("Event target of '{}.{}' was destroyed", call.componentType, call.method);
        return;
    }
    std::span<const Value> args = call.passArgument ? eventArgs : std::span<const Value>(call.fixedArgs);
    if (call.componentType.empty() || call.componentType == kSceneObjectOperations) {
        // The object's own operation.
        if (call.method == "SetActive" && args.size() == 1) {
            bool v = false;
            if (fromValue(args[0], v)) target->setActive(v);
            return;
        }
        Log::warning("Unknown object method '{}' on '{}'", call.method, target->name());
        return;
    }
    const ComponentType* type = call.type;
    ComponentRegistry* registry = target->scene().context().registry;
    // The type stored in the call saves the lookup by name.
    if (!type && registry) type = registry->find(call.componentType);
    Component* comp = nullptr;
    // An unknown type matches nothing (unregistered components carry no type either).
    if (type)
        for (auto& c : target->components())
            if (!c->destroyRequested() && c->type() == type) {
                comp = c.get();
                break;
            }
    if (!comp) {
        Log::warning("Event target '{}' has no component '{}'", target->name(), call.componentType);
        return;
    }
    const MethodInfo* m = type->method(call.method, args);
    // Every component's own enabled flag, unless its type registers a method of that name.
    if (!m && call.method == kSetEnabledMethod && args.size() == 1) {
        bool v = false;
        // fromValue takes a bool or an int here, so 1 enables; other kinds leave the flag
        // unchanged.
        if (fromValue(args[0], v)) comp->setEnabled(v);
        return;
    }
    if (!m) {
        Log::warning("Event target '{}' has no method '{}.{}' taking {} argument(s)", target->name(),
                     call.componentType, call.method, args.size());
        return;
    }
    // method() has already accepted these arguments, which matters because the callable ignores
    // failed conversions.
    m->call(*comp, args);
}

}  // namespace engine
