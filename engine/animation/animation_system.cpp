#include "engine/animation/animation_system.h"

#include "engine/animation/animated_set.h"
#include "engine/animation/animation_controller.h"
#include "engine/animation/cutscene_player.h"
#include "engine/core/log.h"

namespace engine {

AnimationSystem::AnimationSystem(Engine& engine) : engine_(engine) {
    engine_.addSystem(this);
    engine_.services().provide<AnimationSystem>(this);
}

AnimationSystem::~AnimationSystem() {
    engine_.removeSystem(this);
    if (engine_.services().get<AnimationSystem>() == this) engine_.services().remove<AnimationSystem>();
}

template <typename T, typename Load>
std::shared_ptr<const T> AnimationSystem::cached(std::map<std::string, std::shared_ptr<const T>>& cache,
                                                 const std::string& path, Load load) {
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    auto result = load();
    if (!result) Log::error("{}", result.error);
    std::shared_ptr<const T> asset = result.asset;
    cache[path] = asset;
    return asset;
}

std::shared_ptr<const ControllerAsset> AnimationSystem::loadController(const std::string& path) {
    return cached(controllers_, path, [&] { return loadControllerAsset(path, loadContext()); });
}

std::shared_ptr<const TimelineAsset> AnimationSystem::loadTimeline(const std::string& path) {
    return cached(timelines_, path, [&] { return loadTimelineAsset(path); });
}

std::shared_ptr<const SpriteLibraryAsset> AnimationSystem::loadSpriteLibrary(const std::string& path) {
    return cached(libraries_, path, [&] { return loadSpriteLibraryAsset(path, catalog_); });
}

void AnimationSystem::onAnimate(Scene& scene) {
    auto* set = scene.services().get<AnimatedSet>();
    if (!set) return;
    const Time& time = scene.time();
    float scaled = time.deltaTime, unscaled = time.unscaledDeltaTime;
    // Items enabled during a walk start with the next frame; items that leave are nulled.
    for (size_t i = 0, n = set->cutscenes.size(); i < n; ++i) {
        CutscenePlayer* c = set->cutscenes.at(i);
        if (c && c->isActiveAndEnabled())
            c->advance(c->updateMode == AnimationUpdateMode::UnscaledTime ? unscaled : scaled);
    }
    const SpriteFrameHook* hook = &spriteHook_;
    for (size_t i = 0, n = set->controllers.size(); i < n; ++i) {
        AnimationController* c = set->controllers.at(i);
        if (c && c->isActiveAndEnabled())
            c->advance(c->updateMode() == AnimationUpdateMode::UnscaledTime ? unscaled : scaled, hook);
    }
    for (size_t i = 0, n = set->resolvers.size(); i < n; ++i) {
        SpriteResolver* r = set->resolvers.at(i);
        if (r && r->isActiveAndEnabled()) r->refresh(hook);
    }
    set->cutscenes.compact();
    set->controllers.compact();
    set->resolvers.compact();
}

}  // namespace engine
