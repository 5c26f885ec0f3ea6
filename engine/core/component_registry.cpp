/*
 * Looks up registered component types, picks a method overload for loosely typed arguments, and
 * builds components on objects. A call by name goes from the target's type to
 * ComponentType::method, which compares argument kinds with parameter kinds, and then to the
 * stored callable. Failed lookups return null, and the pointers returned refer to data the
 * registry owns.
 */
#include "engine/core/component_registry.h"

#include "engine/core/log.h"

namespace engine {

const char* valueKindName(ValueKind k) {
    switch (k) {
        case ValueKind::None: return "none";
        case ValueKind::Bool: return "bool";
        case ValueKind::Int: return "int";
        case ValueKind::Float: return "float";
        case ValueKind::String: return "string";
        case ValueKind::Object: return "object";
        case ValueKind::Component: return "component";
        case ValueKind::Asset: return "asset";
    }
    return "?";
}

const FieldInfo* ComponentType::field(const std::string& n) const {
    for (auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

// The pairs beyond an equal kind follow what fromValue can convert. None stands for a null object,
// component or asset, so it fits those three kinds but no number, bool or string.
static bool accepts(ValueKind param, const Value& arg) {
    ValueKind k = kindOf(arg);
    if (k == param) return true;
    switch (param) {
        case ValueKind::Float: return k == ValueKind::Int;
        case ValueKind::Int: return k == ValueKind::Float || k == ValueKind::Bool;
        case ValueKind::Bool: return k == ValueKind::Int;
        case ValueKind::Object: return k == ValueKind::Component || k == ValueKind::None;
        case ValueKind::Component: return k == ValueKind::Object || k == ValueKind::None;
        case ValueKind::Asset: return k == ValueKind::None;
        default: return false;
    }
}

// An exact match wins wherever it stands in the list; otherwise the first registered overload that
// converts is used. With a Float overload registered before an Int one, an Int argument still
// picks the Int overload.
const MethodInfo* ComponentType::method(const std::string& n, std::span<const Value> args) const {
    const MethodInfo* loose = nullptr;
    for (auto& m : methods) {
        if (m.name != n || m.params.size() != args.size()) continue;
        bool exact = true, ok = true;
        for (size_t i = 0; i < args.size(); ++i) {
            if (kindOf(args[i]) != m.params[i]) exact = false;
            if (!accepts(m.params[i], args[i])) ok = false;
        }
        if (exact) return &m;
        if (ok && !loose) loose = &m;
    }
    return loose;
}

const MethodInfo* ComponentType::methodByArity(const std::string& n, size_t arity) const {
    for (auto& m : methods)
        if (m.name == n && m.params.size() == arity) return &m;
    return nullptr;
}

bool ComponentType::hasMethod(const std::string& n) const {
    for (auto& m : methods)
        if (m.name == n) return true;
    return false;
}

const ComponentType* ComponentRegistry::find(const std::string& name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : it->second.get();
}

const ComponentType* ComponentRegistry::find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<const ComponentType*> ComponentRegistry::all() const {
    std::vector<const ComponentType*> out;
    // order_ keeps registration order, which the unordered map lacks; a re-registered name keeps
    // its first position.
    for (auto& n : order_) out.push_back(types_.at(n).get());
    return out;
}

CallResult ComponentRegistry::call(Component& target, const std::string& method,
                                   std::span<const Value> args) const {
    // A component without a type pointer is looked up by its dynamic class.
    const ComponentType* t = target.type() ? target.type() : find(std::type_index(typeid(target)));
    const MethodInfo* m = t ? t->method(method, args) : nullptr;
    if (!m) {
        Log::warning("No method '{}' taking {} argument(s) on component '{}' of object '{}'", method,
                     args.size(), target.typeName(), target.gameObject().name());
        return {};
    }
    return {true, m->call(target, args)};
}

Component* ComponentRegistry::addTo(SceneObject& object, const ComponentType& type,
                                    bool deliverHooks) const {
    for (auto& req : type.requires_) {
        const ComponentType* r = find(req);
        if (!r) continue;
        bool has = false;
        // Types are compared by pointer, so a component of a derived type does not meet the
        // requirement, nor does one already due for destruction.
        for (auto& c : object.components())
            if (c->type() == r && !c->destroyRequested()) has = true;
        if (!has) addTo(object, *r, deliverHooks);
    }
    ComponentPtr c = type.make(object.componentMemory());
    // Type first, so hooks delivered by attach can read it.
    Component* raw = c.get();
    raw->type_ = &type;
    return object.attach(std::move(c), type.type, deliverHooks);
}

}  // namespace engine
