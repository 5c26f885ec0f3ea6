// ComponentRegistry: each component type's name, factory, scene-data fields and callable
// methods. Scene loading, events, animation events, cut-scene signals and dialogue sequence
// commands all call methods through it.
#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/core/value.h"

namespace engine {

class FieldReader;  // engine/scene: reads one field from scene data with reference resolution
class FieldWriter;  // engine/scene: writes one field back (authoring, live copies)

struct MethodInfo {
    std::string name;
    std::vector<ValueKind> params;
    /// Per parameter: the asset class an Asset parameter takes (void for the others), so scene
    /// data can load an asset argument from its path.
    std::vector<std::type_index> assetTypes;
    /// Runs the method; returns what it returned where a Value can hold it, else nothing.
    std::function<Value(Component&, std::span<const Value>)> call;
};

/// What a registry call did: whether a method ran, and the value it returned (empty for a
/// method returning nothing, or something no Value holds). Reads as whether it ran.
struct CallResult {
    bool called = false;
    Value value;
    operator bool() const { return called; }
};

struct FieldInfo {
    std::string name;
    /// Shown above the field where scene data is edited (empty: none).
    std::string header;
    /// Reads the field from scene data; returns an error text, or "" on success.
    std::function<std::string(Component&, const nlohmann::json&, FieldReader&)> read;
    std::function<nlohmann::json(const Component&, FieldWriter&)> write;
};

struct ComponentType {
    std::string name;
    std::type_index type = typeid(void);
    std::function<ComponentPtr(std::pmr::memory_resource*)> make;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    /// Types added first when this one is added (like a required body for a collider).
    std::vector<std::string> requires_;
    /// Runs in edit mode (authoring) as well as play mode.
    bool runsInEditMode = false;

    const FieldInfo* field(const std::string& n) const;
    /// The overload of `n` whose parameters accept `args` (numbers convert), or null.
    const MethodInfo* method(const std::string& n, std::span<const Value> args) const;
    const MethodInfo* methodByArity(const std::string& n, size_t arity) const;
    bool hasMethod(const std::string& n) const;
};

/// Converts scene data, argument lists and values for one C++ type.
template <typename T, typename = void>
struct FieldCodec;

class ComponentRegistry {
public:
    template <typename T>
    class Builder;

    /// Registers T under `name`; re-registering a name replaces it.
    template <typename T>
    Builder<T> add(const std::string& name);

    const ComponentType* find(const std::string& name) const;
    const ComponentType* find(std::type_index type) const;
    template <typename T>
    const ComponentType* find() const {
        return find(std::type_index(typeid(T)));
    }
    std::vector<const ComponentType*> all() const;

    /// Calls a method by name on a component, choosing the overload by the arguments; not
    /// called (with a logged warning) when no overload fits.
    CallResult call(Component& target, const std::string& method, std::span<const Value> args) const;

    /// Adds a component of a registered type to an object (its required types first).
    Component* addTo(SceneObject& object, const ComponentType& type, bool deliverHooks = true) const;

    ComponentType& mutableType(const std::string& name) { return *types_.at(name); }

private:
    std::unordered_map<std::string, std::unique_ptr<ComponentType>> types_;
    std::unordered_map<std::type_index, ComponentType*> byType_;
    std::vector<std::string> order_;
};

// ---- value conversions -----------------------------------------------------------------

template <typename T>
bool fromValue(const Value& v, T& out) {
    using D = std::decay_t<T>;
    if constexpr (std::is_same_v<D, bool>) {
        if (auto* b = std::get_if<bool>(&v)) return out = *b, true;
        if (auto* i = std::get_if<int>(&v)) return out = *i != 0, true;
        return false;
    } else if constexpr (std::is_same_v<D, int>) {
        if (auto* i = std::get_if<int>(&v)) return out = *i, true;
        if (auto* f = std::get_if<float>(&v)) return out = toIntSafe(*f), true;
        if (auto* b = std::get_if<bool>(&v)) return out = *b ? 1 : 0, true;
        return false;
    } else if constexpr (std::is_same_v<D, float>) {
        if (auto* f = std::get_if<float>(&v)) return out = *f, true;
        if (auto* i = std::get_if<int>(&v)) return out = static_cast<float>(*i), true;
        return false;
    } else if constexpr (std::is_same_v<D, std::string>) {
        if (auto* s = std::get_if<std::string>(&v)) return out = *s, true;
        return false;
    } else if constexpr (std::is_same_v<D, SceneObject*>) {
        if (auto* r = std::get_if<Ref<SceneObject>>(&v)) return out = r->get(), true;
        if (auto* c = std::get_if<Ref<Component>>(&v)) return out = c->get() ? &c->get()->gameObject() : nullptr, true;
        if (std::holds_alternative<std::monostate>(v)) return out = nullptr, true;
        return false;
    } else if constexpr (std::is_pointer_v<D>) {
        using C = std::remove_pointer_t<D>;
        if (auto* c = std::get_if<Ref<Component>>(&v)) {
            out = dynamic_cast<C*>(c->get());
            return out != nullptr || !c->get();
        }
        if (auto* r = std::get_if<Ref<SceneObject>>(&v)) return out = r->get() ? r->get()->template getComponent<C>() : nullptr, true;
        if (std::holds_alternative<std::monostate>(v)) return out = nullptr, true;
        return false;
    } else {
        // std::shared_ptr<AssetType>
        using A = typename D::element_type;
        if (auto* a = std::get_if<AssetPtr>(&v)) {
            out = std::dynamic_pointer_cast<A>(*a);
            return out != nullptr || !*a;
        }
        if (std::holds_alternative<std::monostate>(v)) return out = nullptr, true;
        return false;
    }
}

template <typename T>
Value toValue(const T& v) {
    using D = std::decay_t<T>;
    if constexpr (std::is_same_v<D, bool> || std::is_same_v<D, int> || std::is_same_v<D, float> ||
                  std::is_same_v<D, std::string>)
        return Value(v);
    else if constexpr (std::is_same_v<D, const char*>)
        return Value(std::string(v));
    else if constexpr (std::is_same_v<D, SceneObject*>)
        return Value(Ref<SceneObject>(v));
    else if constexpr (std::is_pointer_v<D> && std::is_base_of_v<Component, std::remove_pointer_t<D>>)
        return Value(Ref<Component>(v));
    else if constexpr (std::is_convertible_v<D, AssetPtr>)
        return Value(AssetPtr(v));
    else
        return Value{};  // not expressible as a scene-data argument
}

namespace detail {

template <typename T>
struct AssetParam {
    static std::type_index type() { return typeid(void); }
};
template <typename A>
struct AssetParam<std::shared_ptr<A>> {
    static std::type_index type() { return typeid(A); }
};

}  // namespace detail

/// A method of component type C from a callable taking the component and the converted
/// arguments (`Args`); what it returns becomes the call's value.
template <typename C, typename... Args, typename Fn>
MethodInfo makeMethodFrom(const std::string& name, Fn fn) {
    MethodInfo m;
    m.name = name;
    m.params = {valueKindOf<Args>()...};
    m.assetTypes = {detail::AssetParam<std::decay_t<Args>>::type()...};
    m.call = [fn](Component& target, std::span<const Value> args) -> Value {
        C& c = static_cast<C&>(target);
        std::tuple<std::decay_t<Args>...> converted;
        return [&]<size_t... I>(std::index_sequence<I...>) -> Value {
            (fromValue(args[I], std::get<I>(converted)), ...);
            using R = decltype(fn(c, std::get<I>(converted)...));
            if constexpr (std::is_void_v<R>) {
                fn(c, std::get<I>(converted)...);
                return Value{};
            } else {
                return toValue(fn(c, std::get<I>(converted)...));
            }
        }(std::index_sequence_for<Args...>{});
    };
    return m;
}

namespace detail {

template <typename C, typename R, typename... Args>
MethodInfo makeMethod(const std::string& name, R (C::*fn)(Args...)) {
    return makeMethodFrom<C, Args...>(
        name, [fn](C& c, std::decay_t<Args>&... args) -> R { return (c.*fn)(args...); });
}

}  // namespace detail

template <typename T>
class ComponentRegistry::Builder {
public:
    Builder(ComponentType& t) : type_(t) {}
    /// A scene-data field bound to a member, optionally with a header shown above it where
    /// scene data is edited.
    template <typename M, typename B>
    Builder& field(const std::string& name, M B::*member, std::string header = {}) {
        static_assert(std::is_base_of_v<B, T>, "the member must belong to the component or a base");
        FieldInfo f;
        f.name = name;
        f.header = std::move(header);
        f.read = [member](Component& c, const nlohmann::json& j, FieldReader& r) {
            return FieldCodec<M>::read(static_cast<T&>(c).*member, j, r);
        };
        f.write = [member](const Component& c, FieldWriter& w) {
            return FieldCodec<M>::write(static_cast<const T&>(c).*member, w);
        };
        type_.fields.push_back(std::move(f));
        return *this;
    }
    /// A scene-data field read and written through an accessor pair (getter by value or by
    /// const reference, setter taking the value).
    template <typename B, typename Get, typename V>
    Builder& property(const std::string& name, Get (B::*get)() const, void (B::*set)(V)) {
        static_assert(std::is_base_of_v<B, T>, "the accessors must belong to the component or a base");
        using Plain = std::decay_t<V>;
        FieldInfo f;
        f.name = name;
        f.read = [get, set](Component& c, const nlohmann::json& j, FieldReader& r) {
            Plain value = (static_cast<T&>(c).*get)();
            std::string err = FieldCodec<Plain>::read(value, j, r);
            if (err.empty()) (static_cast<T&>(c).*set)(value);
            return err;
        };
        f.write = [get](const Component& c, FieldWriter& w) {
            return FieldCodec<Plain>::write((static_cast<const T&>(c).*get)(), w);
        };
        type_.fields.push_back(std::move(f));
        return *this;
    }
    /// A method callable from events, animation events, cut-scene signals and sequences.
    template <typename R, typename... Args>
    Builder& method(const std::string& name, R (T::*fn)(Args...)) {
        type_.methods.push_back(detail::makeMethod<T>(name, fn));
        return *this;
    }
    Builder& require(const std::string& typeName) {
        type_.requires_.push_back(typeName);
        return *this;
    }
    Builder& editMode() {
        type_.runsInEditMode = true;
        return *this;
    }

private:
    ComponentType& type_;
};

template <typename T>
ComponentRegistry::Builder<T> ComponentRegistry::add(const std::string& name) {
    auto t = std::make_unique<ComponentType>();
    t->name = name;
    t->type = std::type_index(typeid(T));
    t->make = [](std::pmr::memory_resource* memory) { return makeComponent<T>(memory); };
    ComponentType* raw = t.get();
    if (!types_.count(name)) order_.push_back(name);
    types_[name] = std::move(t);
    byType_[raw->type] = raw;
    return Builder<T>(*raw);
}

}  // namespace engine
