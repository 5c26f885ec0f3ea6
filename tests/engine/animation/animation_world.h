// A small world for the animation suites: an engine with the animation system, one scene, a
// sprite hook that records what it was given, and helpers to parse assets.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/animation/animation_controller.h"
#include "engine/animation/animation_system.h"
#include "engine/animation/animation_types.h"
#include "engine/core/engine.h"

namespace engine::test {

/// Accepts every sprite whose frame name does not start with "missing".
class PermissiveCatalog : public SpriteCatalog {
public:
    bool contains(const SpriteFrameRef& f) const override { return f.frame.rfind("missing", 0) != 0; }
};

struct AppliedFrame {
    std::string object;
    SpriteFrameRef frame;
};

struct AnimationWorld {
    Engine engine;
    AnimationSystem system{engine};
    PermissiveCatalog catalog;
    Scene* scene = nullptr;
    std::vector<AppliedFrame> applied;

    AnimationWorld() {
        registerAnimationTypes(engine.registry());
        system.setSpriteCatalog(&catalog);
        system.setSpriteHook([this](SceneObject& o, const SpriteFrameRef& f) { applied.push_back({o.name(), f}); });
        auto s = engine.makeScene("Test");
        scene = s.get();
        engine.setScene(std::move(s));
    }

    std::shared_ptr<const ControllerAsset> controllerAsset(const std::string& json) {
        auto r = parseControllerAsset(json, "test.json", system.loadContext());
        EXPECT_TRUE(r) << r.error;
        return r.asset;
    }

    AnimationController& controller(const std::string& object, std::shared_ptr<const ControllerAsset> asset) {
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
