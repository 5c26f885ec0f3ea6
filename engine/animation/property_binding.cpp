/*
 * Turns property names into typed setters that read plain floats. Exact names sit in a map that
 * the constructor fills with the standard set, while families hold a prefix and a maker that
 * builds a setter from the rest of a name. A lookup tries the map first and the families second,
 * so a property must be registered before its name is looked up.
 */
#include "engine/animation/property_binding.h"

#include <algorithm>

#include "engine/render/sprite_renderer.h"

namespace engine {

// Setters index their float array without a bounds check, so a width must cover what its kind
// reads: a Color setter reads v[0] to v[3] and needs 4.
int propertyWidth(PropertyKind kind) {
    switch (kind) {
        case PropertyKind::Float:
            return 1;
        case PropertyKind::Vec2:
            return 2;
        case PropertyKind::Vec3:
            return 3;
        case PropertyKind::Color:
            return 4;
        case PropertyKind::Bool:
            return 1;
    }
    return 1;
}

const char* propertyKindName(PropertyKind kind) {
    switch (kind) {
        case PropertyKind::Float:
            return "float";
        case PropertyKind::Vec2:
            return "vec2";
        case PropertyKind::Vec3:
            return "vec3";
        case PropertyKind::Color:
            return "color";
        case PropertyKind::Bool:
            return "bool";
    }
    return "?";
}

PropertyBindings::PropertyBindings() {
    add({"Transform.localPosition", PropertyKind::Vec3, [](SceneObject& o, const float* v) {
             o.transform().setLocalPosition({v[0], v[1], v[2]});
             return true;
         }});
    add({"Transform.localScale", PropertyKind::Vec3, [](SceneObject& o, const float* v) {
             o.transform().setLocalScale({v[0], v[1], v[2]});
             return true;
         }});
    add({"Transform.localEulerAngles", PropertyKind::Vec3, [](SceneObject& o, const float* v) {
             o.transform().setLocalEulerAngles({v[0], v[1], v[2]});
             return true;
         }});
    add({"SceneObject.active", PropertyKind::Bool, [](SceneObject& o, const float* v) {
             // Booleans arrive as floats and switch at one half: 0.49 gives false, 0.5 gives true.
             o.setActive(v[0] >= 0.5f);
             return true;
         }});
    addField("SpriteRenderer", "color", &SpriteRenderer::color);
    addField("SpriteRenderer", "flipX", &SpriteRenderer::flipX);
    addField("SpriteRenderer", "flipY", &SpriteRenderer::flipY);
    add({"SpriteRenderer.enabled", PropertyKind::Bool, [](SceneObject& o, const float* v) {
             auto* r = o.getComponent<SpriteRenderer>();
             if (r) r->setEnabled(v[0] >= 0.5f);
             return r != nullptr;
         }});
}

void PropertyBindings::add(PropertyBinding binding) {
    // Copied first, because the binding is moved from, name included, in the next statement. A
    // replaced binding lives on for whoever still holds its shared pointer.
    std::string key = binding.name;
    bindings_[key] = std::make_shared<const PropertyBinding>(std::move(binding));
}

void PropertyBindings::addFamily(std::string prefix, PropertyKind kind, FamilyApply make) {
    for (Family& f : families_)
        if (f.prefix == prefix) {
            f = {std::move(prefix), kind, std::move(make)};
            return;
        }
    families_.push_back({std::move(prefix), kind, std::move(make)});
}

std::shared_ptr<const PropertyBinding> PropertyBindings::find(std::string_view name) const {
    auto it = bindings_.find(name);
    if (it != bindings_.end()) return it->second;
    const Family* best = nullptr;
    // With prefixes "A." and "A.b.", the name "A.b.c" takes the longer one and hands "c" to its
    // maker. The bare name "A.b." is not longer than the second prefix, so it goes to "A." with
    // "b.".
    for (const Family& f : families_)
        if (name.size() > f.prefix.size() && name.starts_with(f.prefix) &&
            (!best || f.prefix.size() > best->prefix.size()))
            best = &f;
    if (!best) return nullptr;
    // The rest is a view into the caller's name, so a maker whose setter needs it later must copy
    // it.
    PropertyApply apply = best->make(name.substr(best->prefix.size()));
    // An empty setter is how a maker turns a name down; the lookup then fails without trying
    // shorter prefixes.
    if (!apply) return nullptr;
    return std::make_shared<const PropertyBinding>(
        PropertyBinding{std::string(name), best->kind, std::move(apply)});
}

std::vector<std::string> PropertyBindings::names() const {
    std::vector<std::string> out;
    for (auto& [k, v] : bindings_) out.push_back(k);
    for (const Family& f : families_) out.push_back(f.prefix + "*");
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace engine
