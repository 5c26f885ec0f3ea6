// A small world for the animation suites: an engine with the animation system, one scene, a
// sprite catalog that makes a sprite for any frame name, and helpers to parse assets.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/animation/animation_controller.h"
#include "engine/animation/animation_system.h"
#include "engine/animation/animation_types.h"
#include "engine/animation/controller_loader.h"
#include "engine/core/engine.h"
#include "engine/render/texture.h"

namespace engine::test {

/// Makes a sprite named after the frame for every frame name not starting with "missing".
class PermissiveCatalog : public SpriteCatalog {
public:
    std::shared_ptr<Sprite> find(const SpriteFrameRef& f) const override {
        if (f.frame.rfind("missing", 0) == 0) return nullptr;
        return Sprite::create(texture_, Rect{0, 0, 4, 4}, pivots::center, 100.0f, f.frame);
    }

private:
    std::shared_ptr<Texture> texture_ = Texture::create(4, 4);
};

struct AnimationWorld {
    Engine engine;
    AnimationSystem system{engine};
    PermissiveCatalog catalog;
    Scene* scene = nullptr;

    AnimationWorld() {
        registerAnimationTypes(engine.registry());
        auto s = engine.makeScene("Test");
        scene = s.get();
        engine.setScene(std::move(s));
    }

    std::shared_ptr<const ControllerAsset> controllerAsset(const std::string& json) {
        auto r = parseControllerAsset(json, "test.json", {&system.bindings(), &catalog});
        EXPECT_TRUE(r) << r.error;
        return r.asset;
    }

    AnimationController& controller(const std::string& object,
                                    std::shared_ptr<const ControllerAsset> asset) {
        auto& o = scene->createObject(object);
        auto* c = o.addComponent<AnimationController>();
        c->setAsset(std::move(asset));
        return *c;
    }

    void frame(float dt = 0.02f) { engine.runFrame(dt); }
    void frames(int n, float dt = 0.02f) {
        for (int i = 0; i < n; ++i) engine.runFrame(dt);
    }
};

}  // namespace engine::test
