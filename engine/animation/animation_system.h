// AnimationSystem: the frame system that advances cut-scene players, animation controllers and
// sprite resolvers in the animation phase, and owns the properties clip tracks may animate.
#pragma once

#include "engine/animation/property_binding.h"
#include "engine/core/engine.h"
#include "engine/core/frame_system.h"

namespace engine {

class AssetCache;

/// Registered with the engine as a FrameSystem and as a process-wide service
/// (`services().get<AnimationSystem>()`).
class AnimationSystem : public FrameSystem {
public:
    /// Joins `engine`'s frame and offers itself in the engine's services; leaves on destruction.
    explicit AnimationSystem(Engine& engine);
    ~AnimationSystem() override;
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    /// The properties clip tracks may animate; modules add theirs before assets load.
    PropertyBindings& bindings() { return bindings_; }
    const PropertyBindings& bindings() const { return bindings_; }

    /// Step 5 of the frame: cut-scenes, then controllers (each on the delta of its update mode:
    /// events, sprite frames, property tracks), then sprite resolvers.
    void onAnimate(Scene& scene) override;

private:
    Engine& engine_;
    PropertyBindings bindings_;
};

/// Lets `assets` load controllers ("animations/x.json"), timelines ("animations/x.timeline.json"
/// by convention) and sprite libraries: tracks are checked against the system's bindings and
/// sprite frames resolved through the same cache's sprite sheets. `system` must outlive `assets`'
/// use of these loaders.
void registerAnimationAssetLoaders(AssetCache& assets, const AnimationSystem& system);

}  // namespace engine
