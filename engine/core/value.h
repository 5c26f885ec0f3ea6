// Value: one argument of a registered method call (events, animation events, cut-scene signals,
// dialogue sequence commands all pass arguments this way).
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <variant>

#include "engine/core/asset.h"
#include "engine/core/object.h"

namespace engine {

class SceneObject;
class Component;
class Scene;

enum class ValueKind { None, Bool, Int, Float, String, Object, Component, Asset };

using Value = std::variant<std::monostate, bool, int, float, std::string, Ref<SceneObject>,
                           Ref<Component>, AssetPtr>;

inline ValueKind kindOf(const Value& v) { return static_cast<ValueKind>(v.index()); }
const char* valueKindName(ValueKind k);

template <typename T>
constexpr ValueKind valueKindOf() {
    using D = std::decay_t<T>;
    if constexpr (std::is_same_v<D, bool>) return ValueKind::Bool;
    else if constexpr (std::is_same_v<D, int>) return ValueKind::Int;
    else if constexpr (std::is_same_v<D, float>) return ValueKind::Float;
    else if constexpr (std::is_same_v<D, std::string>) return ValueKind::String;
    else if constexpr (std::is_same_v<D, SceneObject*>) return ValueKind::Object;
    else if constexpr (std::is_pointer_v<D> && std::is_base_of_v<Component, std::remove_pointer_t<D>>)
        return ValueKind::Component;
    else if constexpr (std::is_pointer_v<D>) return ValueKind::Component;  // incomplete types
    else return ValueKind::Asset;  // std::shared_ptr<SomeAsset>
}

/// Converts a value to a C++ argument; false when the kinds do not match (numbers convert).
template <typename T>
bool fromValue(const Value& v, T& out);

template <typename T>
Value toValue(const T& v);

/// Reads an argument given as text (a sequence command's, an authoring command's) as `kind`:
/// a string as it is, "true"/"false"/"1"/"0" in any case for a bool, a decimal integer, a
/// decimal number with '.', or the name of an active object of `scene`. False for any other
/// text or kind (`out` untouched).
bool valueFromText(const std::string& text, ValueKind kind, const Scene* scene, Value& out);

}  // namespace engine
