// Shared fixture of the layered-model suites: a test world with animation, the layered types
// and loaders, and a headless 100 x 100 screen seen by a camera of size 1 (50 pixels per unit).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/animation_system.h"
#include "engine/animation/animation_types.h"
#include "engine/core/log.h"
#include "engine/layered/layered_model.h"
#include "engine/layered/layered_registration.h"
#include "engine/layered/model_renderer.h"
#include "engine/render/camera.h"
#include "engine/render/render_registration.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/sorting_layers.h"
#include "tests/support/test_world.h"

namespace testing_support {

/// A texture of one colour.
inline std::shared_ptr<engine::Texture> solidTexture(engine::Color c, int size = 8) {
    auto t = engine::Texture::create(size, size);
    t->fill(c);
    t->apply();
    return t;
}

/// Declared so that the systems outlive the world's scene.
class LayeredWorld {
public:
    LayeredWorld() {
        engine::Log::setStderrEnabled(false);
        engine::registerRenderTypes(world.registry());
        engine::registerAnimationTypes(world.registry());
        engine::registerLayeredModelTypes(world.registry());
        engine::registerRenderAssetLoaders(world.assets);
        engine::bindLayeredProperties(animation.bindings());
        engine::registerAnimationAssetLoaders(world.assets, animation);
        engine::registerLayeredAssetLoaders(world.assets);
        world.engine.addSystem(&renderer);
        world.engine.services().provide(&renderer);
        world.engine.services().provide(&world.assets);
    }
    ~LayeredWorld() {
        world.engine.unloadScene();
        world.engine.removeSystem(&renderer);
        world.engine.services().remove<engine::SceneRenderer>();
        world.engine.services().remove<engine::AssetCache>();
        engine::SortingLayers::setProject({});
    }

    engine::Scene& scene() { return world.scene(); }

    /// A main camera at the origin looking at the unit square around it.
    engine::Camera& camera(engine::Color background = engine::Color::black()) {
        engine::SceneObject& o = scene().createObject("Main Camera");
        o.setTag("MainCamera");
        o.transform().setPosition({0, 0, -10});
        auto* c = o.addComponent<engine::Camera>();
        c->orthographicSize = 1;
        c->backgroundColor = background;
        return *c;
    }
    /// The screen pixel (from the lower left) of a world point under camera().
    static engine::Vec2 pixelOf(engine::Vec2 p) { return {50 + p.x * 50, 50 + p.y * 50}; }
    /// The last frame's colour at a world point.
    engine::Color32 colourAt(engine::Vec2 p) {
        engine::Vec2 px = pixelOf(p);
        return device->captureFrame()->pixel32(static_cast<int>(px.x), static_cast<int>(px.y));
    }

    /// A model object made in code; it is made inactive so the asset is in place when the
    /// model is created (and builds its drawables).
    engine::LayeredModel& model(std::shared_ptr<engine::LayeredModelAsset> asset,
                                const std::string& name = "Model") {
        engine::SceneObject& o = scene().createObject(name);
        o.setActive(false);
        auto* m = o.addComponent<engine::LayeredModel>();
        m->model = std::move(asset);
        o.setActive(true);
        return *m;
    }
    /// The content test model.
    std::shared_ptr<engine::LayeredModelAsset> testModel() {
        std::string error;
        auto m =
            world.assets.load<engine::LayeredModelAsset>("models/test_model.model.json", &error);
        EXPECT_NE(m, nullptr) << error;
        return m;
    }

    TestWorld world;
    engine::AnimationSystem animation{world.engine};
    std::unique_ptr<engine::RenderDevice> device = engine::RenderDevice::openHeadless(100, 100);
    engine::SceneRenderer renderer{*device};
};

}  // namespace testing_support
