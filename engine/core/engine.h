// Engine: the process-wide context and the frame loop that runs the active scene.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component_registry.h"
#include "engine/core/context.h"
#include "engine/core/frame_system.h"
#include "engine/core/scene.h"

namespace engine {

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    EngineContext& context() { return context_; }
    Time& time() { return context_.time; }
    Services& services() { return context_.services; }
    ComponentRegistry& registry() { return registry_; }

    /// Systems run in the order added at each of their frame points.
    void addSystem(FrameSystem* system);
    void removeSystem(FrameSystem* system);

    /// Makes a new empty scene (systems are told) without activating it.
    std::unique_ptr<Scene> makeScene(const std::string& name, int buildIndex = -1);
    /// Replaces the active scene now: the old one is disabled and destroyed first.
    void setScene(std::unique_ptr<Scene> scene);
    /// Destroys the active scene now (systems are told).
    void unloadScene();
    Scene* scene() const { return scene_.get(); }

    /// Runs one frame of `unscaledDelta` seconds (see the frame order in docs/architecture.md).
    void runFrame(float unscaledDelta);

    /// Called at the end of a frame; a scene manager uses it to switch scenes.
    void setEndOfFrameHook(std::function<void()> hook) { endOfFrameHook_ = std::move(hook); }

private:
    void runPhysics();

    ComponentRegistry registry_;
    EngineContext context_;
    std::vector<FrameSystem*> systems_;
    std::unique_ptr<Scene> scene_;
    std::function<void()> endOfFrameHook_;
    double accumulator_ = 0;
};

}  // namespace engine
