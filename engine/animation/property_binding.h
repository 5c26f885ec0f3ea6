// Property bindings: the typed setters that clip tracks write through, keyed by
// "Type.property" (for example "Transform.localScale" or "CanvasGroup.alpha").
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/scene_object.h"

namespace engine {

/// The value shape a track animates; keyframes carry as many numbers as the kind's width.
enum class PropertyKind { Float, Vec2, Vec3, Color, Bool };

/// Numbers per value: 1, 2, 3, 4 and 1.
int propertyWidth(PropertyKind kind);
const char* propertyKindName(PropertyKind kind);

/// Writes `values` (propertyWidth(kind) numbers) to the object; false when the object lacks
/// what the property belongs to (the component is missing).
using PropertyApply = std::function<bool(SceneObject&, const float* values)>;

/// One animatable property.
struct PropertyBinding {
    std::string name;
    PropertyKind kind = PropertyKind::Float;
    PropertyApply apply;
};

/// The set of animatable properties. It starts with the standard ones: "Transform.localPosition",
/// "Transform.localScale", "Transform.localEulerAngles" (Vec3), "SceneObject.active" (Bool),
/// "SpriteRenderer.color" (Color), "SpriteRenderer.flipX", ".flipY" and ".enabled" (Bool).
/// Modules add their own components' properties (a canvas group's alpha, ...) with addField or
/// addSetter before the assets that use them load.
class PropertyBindings {
public:
    PropertyBindings();

    /// Adds or replaces a binding by its name.
    void add(PropertyBinding binding);

    /// Binds a public field `member` of component T as "type.property".
    template <typename T, typename V>
    void addField(const std::string& type, const std::string& property, V T::*member) {
        add({type + "." + property, kindOf<V>(), [member](SceneObject& o, const float* v) {
                 T* c = o.getComponent<T>();
                 if (!c) return false;
                 c->*member = valueOf<V>(v);
                 return true;
             }});
    }

    /// Binds a setter of component T (taking V by value or const reference) as "type.property".
    template <typename T, typename Arg>
    void addSetter(const std::string& type, const std::string& property, void (T::*setter)(Arg)) {
        using V = std::decay_t<Arg>;
        add({type + "." + property, kindOf<V>(), [setter](SceneObject& o, const float* v) {
                 T* c = o.getComponent<T>();
                 if (!c) return false;
                 (c->*setter)(valueOf<V>(v));
                 return true;
             }});
    }

    /// Makes the setter of one member of a family from the rest of its name.
    using FamilyApply = std::function<PropertyApply(std::string_view rest)>;
    /// Binds every name "prefix" + rest (rest not empty) of one kind, made when a track names
    /// it: properties whose names come from content, such as a layered model's parameters by
    /// id ("LayeredModel.parameters.AngleX"). An exact binding wins over a family.
    void addFamily(std::string prefix, PropertyKind kind, FamilyApply make);

    /// The binding of that name (exact, else from the family with the longest matching
    /// prefix), or null.
    std::shared_ptr<const PropertyBinding> find(std::string_view name) const;
    /// Every bound name, sorted, families as "prefix*" (for error messages and documentation).
    std::vector<std::string> names() const;

    template <typename V>
    static constexpr PropertyKind kindOf() {
        if constexpr (std::is_same_v<V, float>)
            return PropertyKind::Float;
        else if constexpr (std::is_same_v<V, Vec2>)
            return PropertyKind::Vec2;
        else if constexpr (std::is_same_v<V, Vec3>)
            return PropertyKind::Vec3;
        else if constexpr (std::is_same_v<V, Color>)
            return PropertyKind::Color;
        else {
            static_assert(std::is_same_v<V, bool>,
                          "animatable values are float, Vec2, Vec3, Color or bool");
            return PropertyKind::Bool;
        }
    }
    template <typename V>
    static V valueOf(const float* v) {
        if constexpr (std::is_same_v<V, float>)
            return v[0];
        else if constexpr (std::is_same_v<V, Vec2>)
            return Vec2{v[0], v[1]};
        else if constexpr (std::is_same_v<V, Vec3>)
            return Vec3{v[0], v[1], v[2]};
        else if constexpr (std::is_same_v<V, Color>)
            return Color{v[0], v[1], v[2], v[3]};
        else
            return v[0] >= 0.5f;
    }

private:
    struct Family {
        std::string prefix;
        PropertyKind kind;
        FamilyApply make;
    };
    std::map<std::string, std::shared_ptr<const PropertyBinding>, std::less<>> bindings_;
    std::vector<Family> families_;
};

}  // namespace engine
