/*
 * Binds an object's components and active state to its scene. Attaching moves the component into
 * the object and registers it with the scene, then either queues the object in the open batch or
 * runs onCreate and enabling at once. Changes of the own active flag and of the parent both go
 * through refreshHierarchyActive, which caches the effective state and passes it down the subtree.
 */
#include "engine/core/scene_object.h"

#include <algorithm>

#include "engine/core/component_registry.h"
#include "engine/core/scene.h"

namespace engine {

SceneObject::SceneObject(Scene& scene, std::string name)
    : scene_(scene), name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() = default;

SceneObject* SceneObject::parent() const {
    return transform_.parent() ? &transform_.parent()->gameObject() : nullptr;
}

std::pmr::memory_resource* SceneObject::componentMemory() const { return &scene_.componentMemory_; }

Component* SceneObject::attach(ComponentPtr c, std::type_index type,
                               bool deliverHooks) {
    Component* raw = c.get();
    raw->object_ = this;
    if (!raw->type_ && scene_.context().registry) raw->type_ = scene_.context().registry->find(type);
    components_.push_back(std::move(c));
    scene_.registerComponent(*raw);
    if (scene_.inBatch()) scene_.addToBatch(*this);
    if (deliverHooks && !scene_.inBatch() && activeInHierarchy()) {
        raw->created_ = true;
        raw->onCreate();
        // Checked again because onCreate may have deactivated the object or requested the
        // component's destruction.
        if (raw->enabled_ && activeInHierarchy() && !raw->destroyRequested_)
            scene_.enableComponent(*raw);
    }
    return raw;
}

void SceneObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    refreshHierarchyActive(!scene_.inBatch());
}

void SceneObject::refreshHierarchyActive(bool deliverHooks) {
    // A root depends on its own flag alone; an active child of an inactive parent comes out
    // inactive.
    bool now = activeSelf_ && (parent() ? parent()->activeInHierarchy_ : true);
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        for (auto& c : components_) c->refreshRunning();
        if (deliverHooks && !destroyRequested_) {
            if (now) {
                scene_.deliverCreate(*this);
            } else {
                // The index and the size read each turn stay valid if a hook attaches another
                // component.
                for (size_t i = 0; i < components_.size(); ++i) {
                    Component& c = *components_[i];
                    scene_.disableComponent(c);
                    scene_.stopRoutinesOf(c);
                }
            }
        }
    }
    // Children follow even when this object did not change (a re-parent may change them).
    auto children = transform_.children();
    // The loop runs over a copy, so hooks may re-parent or add children.
    for (Transform* ch : children) ch->gameObject().refreshHierarchyActive(deliverHooks);
}

void SceneObject::onParentChanged() { refreshHierarchyActive(!scene_.inBatch()); }

int SceneObject::rootIndex() const {
    int i = 0;
    for (auto& o : scene_.objects()) {
        if (o.get() == this) return i;
        if (!o->parent()) ++i;
    }
    return i;
}

void SceneObject::destroy(float delay) { scene_.destroy(*this, delay); }

}  // namespace engine
