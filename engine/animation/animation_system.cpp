#include "engine/animation/animation_system.h"

#include "engine/animation/animated_set.h"
#include "engine/animation/animation_controller.h"
#include "engine/animation/controller_loader.h"
#include "engine/animation/cutscene_player.h"
#include "engine/animation/sprite_library.h"
#include "engine/animation/timeline_asset.h"
#include "engine/scene/asset_cache.h"

namespace engine {

AnimationSystem::AnimationSystem(Engine& engine) : engine_(engine) {
    engine_.addSystem(this);
    engine_.services().provide<AnimationSystem>(this);
}

AnimationSystem::~AnimationSystem() {
    engine_.removeSystem(this);
    if (engine_.services().get<AnimationSystem>() == this)
        engine_.services().remove<AnimationSystem>();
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
    // Only enabled controllers on active objects are in the set. One whose object is being
    // destroyed stays in it until the end of the frame: it fires no events and animates no
    // properties any more, though a quiet one (time and sprite frame only) is not told apart.
    for (size_t i = 0, n = set->controllers.size(); i < n; ++i) {
        AnimationController* c = set->controllers.at(i);
        if (!c) continue;
        float dt = c->updateMode() == AnimationUpdateMode::UnscaledTime ? unscaled : scaled;
        if (!c->advanceQuiet(dt) && !c->destroyRequested()) c->advance(dt);
    }
    for (size_t i = 0, n = set->resolvers.size(); i < n; ++i) {
        SpriteResolver* r = set->resolvers.at(i);
        if (r && r->isActiveAndEnabled()) r->refresh();
    }
    set->cutscenes.compact();
    set->controllers.compact();
    set->resolvers.compact();
}

void registerAnimationAssetLoaders(AssetCache& assets, const AnimationSystem& system) {
    auto catalog = std::make_shared<AssetSpriteCatalog>(assets);
    const PropertyBindings* bindings = &system.bindings();
    assets.registerLoader<ControllerAsset>(
        [catalog, bindings](const std::filesystem::path& file, std::string& error) -> AssetPtr {
            auto r = loadControllerAsset(file.string(), {bindings, catalog.get()});
            error = r.error;
            return r.asset;
        });
    assets.registerLoader<TimelineAsset>(
        [](const std::filesystem::path& file, std::string& error) -> AssetPtr {
            auto r = loadTimelineAsset(file.string());
            error = r.error;
            return r.asset;
        });
    assets.registerLoader<SpriteLibraryAsset>(
        [catalog](const std::filesystem::path& file, std::string& error) -> AssetPtr {
            auto r = loadSpriteLibraryAsset(file.string(), catalog.get());
            error = r.error;
            return r.asset;
        });
}

}  // namespace engine
