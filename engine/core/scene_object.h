// SceneObject: a named, tagged object in a scene with a transform, components and children.
#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace engine {

class Scene;

class SceneObject : public Object {
public:
    /// The name of an object whose scene data gives none.
    static constexpr const char* kDefaultName = "Object";

    SceneObject(Scene& scene, std::string name);
    ~SceneObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool compareTag(const std::string& t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void setLayer(int l) { layer_ = l; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_ && !destroyRequested_; }
    /// Activates or deactivates; deactivation disables the components below and ends their
    /// routines.
    void setActive(bool active);
    bool destroyRequested() const { return destroyRequested_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return scene_; }
    SceneObject* parent() const;

    /// Adds a component of type T made at run time; it gets onCreate/onEnable at once when
    /// the object is active.
    template <typename T, typename... Args>
    T* addComponent(Args&&... args) {
        ComponentPtr c = makeComponent<T>(componentMemory(), std::forward<Args>(args)...);
        T* raw = static_cast<T*>(c.get());
        attach(std::move(c), typeid(T));
        return raw;
    }
    /// Attaches a component made elsewhere (the registry's factories).
    Component* attach(ComponentPtr c, std::type_index type, bool deliverHooks = true);
    /// Where this object's components are allocated (its scene's component memory).
    std::pmr::memory_resource* componentMemory() const;

    const std::vector<ComponentPtr>& components() const { return components_; }

    template <typename T>
    T* getComponent() const {
        for (auto& c : components_)
            if (!c->destroyRequested())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->destroyRequested())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    /// Self or descendants, depth first; inactive objects only when asked.
    template <typename T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (Transform* ch : transform_.children())
            if (auto* t = ch->gameObject().getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    /// Self or the nearest ancestor carrying a T.
    template <typename T>
    T* getComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent())
            if (auto* t = o->getComponent<T>()) return t;
        return nullptr;
    }

    /// Requests destruction at the end of the frame (or after `delay` scaled seconds).
    void destroy(float delay = 0);

private:
    friend class Scene;
    friend class Transform;
    template <typename T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto* t : getComponents<T>()) out.push_back(t);
        for (Transform* ch : transform_.children())
            ch->gameObject().collectInChildren<T>(out, includeInactive);
    }
    void onParentChanged();
    void refreshHierarchyActive(bool deliverHooks);
    int rootIndex() const;

    Scene& scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
    Transform transform_;
    std::vector<ComponentPtr> components_;
};

template <typename T>
T* Component::getComponent() const {
    return object_->getComponent<T>();
}

}  // namespace engine
