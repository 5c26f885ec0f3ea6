// Component: the base of every behaviour attached to a scene object, with its lifecycle hooks.
#pragma once

#include <memory>
#include <memory_resource>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/pointer_event.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"

namespace engine {

class SceneObject;
class Scene;
class Transform;
class Collider;
struct Collision;
struct Time;
class Random;
class Services;
struct ComponentType;

/// Hooks are called on the main thread by the frame loop (see docs/architecture.md for the
/// order). Inside any hook a component may create, enable, disable and destroy objects and
/// components; destruction is deferred to the end of the frame, so references stay valid for
/// the rest of the hook.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    /// Once, when the object is first active (also for a disabled component).
    virtual void onCreate() {}
    /// Each time the component becomes enabled on an active object.
    virtual void onEnable() {}
    /// Once, at the start of the first frame after it was first enabled.
    virtual void onStart() {}
    /// Every physics step while running.
    virtual void onStep() {}
    /// Every frame while running.
    virtual void onFrame() {}
    /// Every frame after animation, while running.
    virtual void onLateFrame() {}
    /// When it stops being enabled-and-active, and before onDestroy.
    virtual void onDisable() {}
    /// Once, when destroyed (only if onCreate ran).
    virtual void onDestroy() {}
    /// After a scene load, after the new scene's onCreate/onEnable and before its onStart.
    virtual void onSceneLoaded() {}

    /// Trigger notifications reach components of active objects even when disabled, so zones
    /// can clean up. Inside them do not destroy colliders synchronously; destroy() is deferred.
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onCollisionEnter(const Collision& /*collision*/) {}
    virtual void onCollisionExit(const Collision& /*collision*/) {}

    /// Pointer hooks for UI objects and colliders under the pointer.
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
    virtual void onPointerEnter(const PointerEvent&) {}
    virtual void onPointerExit(const PointerEvent&) {}
    virtual void onPointerClick(const PointerEvent&) {}
    virtual void onBeginDrag(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    virtual void onEndDrag(const PointerEvent&) {}
    /// True when the component handles any pointer hook (UI hit tests use it).
    virtual bool handlesPointer() const { return false; }

    /// The component's own enabled flag.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled, on an object active in the hierarchy, and not being destroyed.
    bool isActiveAndEnabled() const;
    /// Per-step and per-frame hooks run only while this is true.
    bool isRunning() const { return running_; }
    bool destroyRequested() const { return destroyRequested_; }

    SceneObject& gameObject() const { return *object_; }
    Transform& transform() const;
    Scene& scene() const;
    Time& time() const;
    Random& random() const;
    Services& services() const;
    const std::string& name() const;
    /// The registered type (name, fields, methods); null for an unregistered class.
    const ComponentType* type() const { return type_; }
    const std::string& typeName() const;

    template <typename T>
    T* getComponent() const;

    /// Starts a routine owned by this component: it runs at once to its first wait.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

private:
    friend class SceneObject;
    friend class Scene;
    friend class ComponentRegistry;
    SceneObject* object_ = nullptr;
    const ComponentType* type_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool enableCalled_ = false;  // onEnable delivered and onDisable not yet
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyRequested_ = false;
    bool running_ = false;  // cached isRunning: the frame loop reads only this
    // Routines of the scene's table owned by this component: destroying a component that owns
    // none (most do) skips the walk over every routine of the scene.
    uint32_t ownedRoutines_ = 0;
    void refreshRunning();
};

/// Frees a component made in a scene's component memory (or by plain new when no resource).
struct ComponentDeleter {
    std::pmr::memory_resource* resource = nullptr;
    size_t size = 0;
    size_t align = 0;
    void operator()(Component* c) const {
        if (!resource) {
            delete c;
            return;
        }
        c->~Component();
        resource->deallocate(c, size, align);
    }
};
using ComponentPtr = std::unique_ptr<Component, ComponentDeleter>;

/// Makes a T in `memory` (components of a scene sit together, which keeps the frame passes
/// cache-friendly); plain new when `memory` is null.
template <typename T, typename... Args>
ComponentPtr makeComponent(std::pmr::memory_resource* memory, Args&&... args) {
    if (!memory) return ComponentPtr(new T(std::forward<Args>(args)...), {});
    void* raw = memory->allocate(sizeof(T), alignof(T));
    return ComponentPtr(new (raw) T(std::forward<Args>(args)...), {memory, sizeof(T), alignof(T)});
}

}  // namespace engine
