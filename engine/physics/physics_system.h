// PhysicsSystem: the frame system that gives every scene a physics world, steps it in the
// frame's physics phase and dispatches pointer hooks on colliders in the input step.
#pragma once

#include "engine/core/frame_system.h"
#include "engine/physics/physics_settings.h"

namespace engine {

class PhysicsWorld;

/// Add it to the engine before making scenes (a scene made earlier has no physics world) and
/// after the UI's system (pointer hooks go to the UI first). It must outlive the engine's
/// scenes: keep it alive until the engine is destroyed.
class PhysicsSystem : public FrameSystem {
public:
    explicit PhysicsSystem(PhysicsSettings settings = {});

    /// The settings each new scene's world starts from.
    PhysicsSettings& settings() { return settings_; }

    /// Pointer hooks on colliders, from the process's PointerSource and the scene's
    /// PointerToWorld (its main camera); nothing happens without a PointerSource.
    void onInput(Scene& scene) override;
    /// Steps the scene's world by the fixed step.
    void onPhysicsStep(Scene& scene) override;
    void onSceneCreated(Scene& scene) override;
    void onSceneDestroyed(Scene& scene) override;

private:
    PhysicsSettings settings_;
};

}  // namespace engine
