// AnimationSystem: the frame system that advances cut-scene players, animation controllers and
// sprite resolvers in the animation phase, and the process-wide home of animation assets,
// property bindings and the sprite hook.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/animation/controller_loader.h"
#include "engine/animation/property_binding.h"
#include "engine/animation/sprite_frame.h"
#include "engine/animation/sprite_library.h"
#include "engine/animation/timeline_asset.h"
#include "engine/core/engine.h"
#include "engine/core/frame_system.h"

namespace engine {

class AnimationSystem : public FrameSystem {
public:
    /// Joins `engine`'s frame and offers itself in the engine's services; leaves on destruction.
    explicit AnimationSystem(Engine& engine);
    ~AnimationSystem() override;
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    /// The properties clip tracks may animate; modules add theirs before assets load.
    PropertyBindings& bindings() { return bindings_; }
    /// Checks sprite names while assets load; null (the default) leaves them unchecked.
    void setSpriteCatalog(const SpriteCatalog* catalog) { catalog_ = catalog; }
    /// Puts frames on renderers; without one, controllers and resolvers only track their frame.
    void setSpriteHook(SpriteFrameHook hook) { spriteHook_ = std::move(hook); }
    const SpriteFrameHook& spriteHook() const { return spriteHook_; }
    AnimationLoadContext loadContext() const { return {&bindings_, catalog_}; }

    /// Loads an asset once per process and shares it; a failure is logged (once) and gives null.
    std::shared_ptr<const ControllerAsset> loadController(const std::string& path);
    std::shared_ptr<const TimelineAsset> loadTimeline(const std::string& path);
    std::shared_ptr<const SpriteLibraryAsset> loadSpriteLibrary(const std::string& path);

    /// Step 5 of the frame: cut-scenes, then controllers (each on the delta of its update mode:
    /// events, sprite frames, property tracks), then sprite resolvers.
    void onAnimate(Scene& scene) override;

private:
    template <typename T, typename Load>
    std::shared_ptr<const T> cached(std::map<std::string, std::shared_ptr<const T>>& cache,
                                    const std::string& path, Load load);

    Engine& engine_;
    PropertyBindings bindings_;
    const SpriteCatalog* catalog_ = nullptr;
    SpriteFrameHook spriteHook_;
    std::map<std::string, std::shared_ptr<const ControllerAsset>> controllers_;
    std::map<std::string, std::shared_ptr<const TimelineAsset>> timelines_;
    std::map<std::string, std::shared_ptr<const SpriteLibraryAsset>> libraries_;
};

}  // namespace engine
