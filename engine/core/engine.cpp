/*
 * Runs frames and scene changes in a fixed order. runFrame updates the clocks, then takes the
 * active scene and the systems through their phases, while runPhysics spends the time held in
 * accumulator_ in fixed steps. Systems are held as raw pointers, so each must stay alive until it
 * is removed or the engine is gone.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <cmath>

namespace engine {

Engine::Engine() { context_.registry = &registry_; }

// Unloading here lets systems hear of the scene's end; destroying the member alone would skip
// those calls.
Engine::~Engine() { unloadScene(); }

void Engine::addSystem(FrameSystem* system) { systems_.push_back(system); }

void Engine::removeSystem(FrameSystem* system) {
    systems_.erase(std::remove(systems_.begin(), systems_.end(), system), systems_.end());
}

std::unique_ptr<Scene> Engine::makeScene(const std::string& name, int buildIndex) {
    auto scene = std::make_unique<Scene>(context_, name, buildIndex);
    // Iterates over a copy, so a callback may add or remove systems without invalidating the loop.
    auto systems = systems_;
    for (FrameSystem* s : systems) s->onSceneCreated(*scene);
    return scene;
}

void Engine::unloadScene() {
    if (!scene_) return;
    // Objects go first, while the scene itself stays valid for the onSceneDestroyed calls.
    scene_->destroyAll();
    auto systems = systems_;
    for (FrameSystem* s : systems) s->onSceneDestroyed(*scene_);
    scene_.reset();
}

void Engine::setScene(std::unique_ptr<Scene> scene) {
    unloadScene();
    scene_ = std::move(scene);
}

void Engine::runPhysics() {
    Time& t = context_.time;
    // A step of zero or less would keep the loop below from ending.
    float step = t.fixedDeltaTime > 0 ? t.fixedDeltaTime : 0.02f;
    float frameDelta = t.deltaTime;
    t.inPhysicsPhase = true;
    t.deltaTime = step;
    // With a step of 0.02 and 0.05 accumulated, two steps run and about 0.01 carries over. The
    // small tolerance keeps rounding from delaying a step that is due.
    while (accumulator_ >= step - 1e-7) {
        accumulator_ -= step;
        ++t.stepCount;
        t.fixedTime += step;
        scene_->runStep();
        for (FrameSystem* s : systems_) s->onPhysicsStep(*scene_);
        scene_->resumeAfterStep();
    }
    t.inPhysicsPhase = false;
    t.deltaTime = frameDelta;
}

void Engine::runFrame(float unscaledDelta) {
    Time& t = context_.time;
    if (!std::isfinite(unscaledDelta) || unscaledDelta < 0) unscaledDelta = 0;
    if (!std::isfinite(t.timeScale) || t.timeScale < 0) t.timeScale = 0;
    ++t.frameCount;
    t.unscaledDeltaTime = unscaledDelta;
    t.unscaledTime += unscaledDelta;
    // The cap applies before the scale: a 0.5 delta capped at 0.1 with timeScale 2 gives 0.2.
    float scaled = std::min(unscaledDelta, t.maximumDeltaTime) * t.timeScale;
    t.deltaTime = scaled;
    t.frameDeltaTime = scaled;
    t.time += scaled;
    accumulator_ += scaled;

    if (scene_) {
        Scene& s = *scene_;
        for (FrameSystem* sys : systems_) sys->onInput(s);      // 1
        s.runStarts();                                            // 2
        runPhysics();                                             // 3
        s.runFrame();                                             // 4
        s.resumeFramePass();
        for (FrameSystem* sys : systems_) sys->onAfterRoutines(s);
        for (FrameSystem* sys : systems_) sys->onAnimate(s);      // 5
        s.runLateFrame();                                         // 6
        for (FrameSystem* sys : systems_) sys->onLateFrame(s);
        for (FrameSystem* sys : systems_) sys->onRender(s);       // 7
        s.resumeEndOfFrame();                                     // 8
        for (FrameSystem* sys : systems_) sys->onEndOfFrame(s);
        s.processDestroys();                                      // 9
    }
    if (endOfFrameHook_) endOfFrameHook_();                       // 10
}

}  // namespace engine
