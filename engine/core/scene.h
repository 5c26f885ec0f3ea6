// Scene: owns its objects and runs their hooks and routines in the order of one frame.
#pragma once

#include <map>
#include <memory>
#include <memory_resource>
#include <string>
#include <vector>

#include "engine/core/context.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "engine/core/services.h"

namespace engine {

class Scene : public RoutineClock {
public:
    Scene(EngineContext& context, std::string name, int buildIndex = -1);
    ~Scene() override;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    /// Renames the scene (tools and tests that build a scene in place).
    void setName(std::string name) { name_ = std::move(name); }
    /// False when the scene is opened for authoring: objects are built but get no play hooks.
    bool isPlaying() const { return playing_; }
    void setPlaying(bool playing) { playing_ = playing; }
    int buildIndex() const { return buildIndex_; }
    EngineContext& context() const { return context_; }
    Time& time() const { return context_.time; }
    /// Services of this scene alone (its physics world, its camera brain...).
    Services& services() { return services_; }

    /// Makes an object now; under `parent` when given. Hooks of components added to it later
    /// are delivered at once (unless a batch is open).
    SceneObject& createObject(const std::string& name, SceneObject* parent = nullptr);

    /// Opens a batch: objects and components made until endBatch get no hooks until then;
    /// endBatch delivers onCreate/onEnable object by object, in creation order.
    void beginBatch();
    void endBatch();
    /// Closes the batch and removes everything made in it without any hook (a load that
    /// failed half-way).
    void discardBatch();
    bool inBatch() const { return batchDepth_ > 0 || !playing_; }

    const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }
    std::vector<SceneObject*> rootObjects() const;

    /// First active object with the name (inactive ones too when asked).
    SceneObject* find(const std::string& name, bool includeInactive = false) const;
    SceneObject* findWithTag(const std::string& tag) const;
    std::vector<SceneObject*> findAllWithTag(const std::string& tag) const;
    /// First component of type T in scene-data order: objects, then components within one.
    template <typename T>
    T* findFirst(bool includeInactive = false) const {
        for (auto& o : objects_) {
            if (o->destroyRequested() || (!includeInactive && !o->activeInHierarchy())) continue;
            if (auto* t = o->getComponent<T>()) return t;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> findAll(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& o : objects_) {
            if (o->destroyRequested() || (!includeInactive && !o->activeInHierarchy())) continue;
            for (auto* t : o->getComponents<T>()) out.push_back(t);
        }
        return out;
    }

    /// Deferred destruction requests (the frame's destruction phase carries them out).
    void destroy(SceneObject& object, float delay = 0);
    void destroy(Component& component, float delay = 0);

    // Routines ------------------------------------------------------------------------------
    RoutineId startRoutine(Component& owner, Routine routine);
    void stopRoutine(RoutineId id);
    void stopRoutinesOf(const Component& owner);
    bool isRoutineRunning(RoutineId id) const { return routines_.count(id) != 0; }
    size_t routineCount() const { return routines_.size(); }

    // Frame phases, called by the frame loop in this order ------------------------------------
    void runStarts();
    void runStep();
    void resumeAfterStep();
    void runFrame();
    void resumeFramePass();
    void runLateFrame();
    void resumeEndOfFrame();
    void processDestroys();
    void deliverSceneLoaded();
    /// Disables and destroys every object (the scene is being unloaded).
    void destroyAll();
    /// Edit mode (a scene opened for authoring, not playing): the components whose type runs
    /// in edit mode, on active objects, get onCreate and onEnable (once each, enabled ones),
    /// then onStart (once) and one onFrame; every other component gets nothing. Each call is
    /// one more edit tick. Does nothing in a playing scene.
    void runEditPass();

    /// Every live component, in creation order (engine services iterate it).
    const std::vector<Component*>& components() const { return components_; }

    // RoutineClock
    uint64_t frame() const override { return context_.time.frameCount; }
    uint64_t step() const override { return context_.time.stepCount; }
    double scaledTime() const override { return context_.time.time; }
    double unscaledTime() const override { return context_.time.unscaledTime; }

private:
    friend class SceneObject;
    friend class Component;
    struct RoutineRecord {
        RoutineId id;
        Component* owner;
        Routine::Handle top;
        std::unique_ptr<RoutineState> state;
        bool running = false;
        bool cancelled = false;
    };
    struct DelayedDestroy {
        double at;
        Ref<SceneObject> object;
        Ref<Component> component;
    };

    void registerComponent(Component& c);
    void addToBatch(SceneObject& o);
    void deliverCreate(SceneObject& o);
    void enableComponent(Component& c);
    void disableComponent(Component& c);
    void markDestroyed(SceneObject& o);
    void finalizeDestroy(SceneObject& o);
    void finalizeDestroy(Component& c);
    void resume(RoutineId id);
    void kill(RoutineId id);
    template <typename Pred>
    void resumeWhere(Pred eligible);

    EngineContext& context_;
    std::string name_;
    int buildIndex_;
    Services services_;
    // Declared before the objects so it outlives every component allocated in it.
    std::pmr::unsynchronized_pool_resource componentMemory_;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<Component*> components_;
    std::vector<Component*> pendingStart_;
    std::vector<SceneObject*> batch_;
    int batchDepth_ = 0;
    std::vector<SceneObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    std::vector<DelayedDestroy> delayed_;
    std::map<RoutineId, std::unique_ptr<RoutineRecord>> routines_;
    RoutineId nextRoutineId_ = 1;
    bool destroyingAll_ = false;
    bool playing_ = true;
};

}  // namespace engine
