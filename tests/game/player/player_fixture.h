// Shared fixture of the player suites: a test world with input, physics, animation and the
// dialogue runtime plugged in, a camera, and a hero built in code from the parts it needs.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dialogue/dialogue_types.h"
#include "dialogue/engine_link.h"
#include "dialogue/runtime.h"
#include "engine/animation/animation_controller.h"
#include "engine/animation/animation_system.h"
#include "engine/animation/animation_types.h"
#include "engine/animation/controller_loader.h"
#include "engine/core/log.h"
#include "engine/input/input_frame_system.h"
#include "engine/input/input_system.h"
#include "engine/input/input_test_feed.h"
#include "engine/physics/body2d.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_registration.h"
#include "engine/physics/physics_system.h"
#include "engine/render/camera.h"
#include "engine/render/render_registration.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_types.h"
#include "game/player/move2.h"
#include "game/player/register_player_types.h"
#include "tests/support/test_world.h"

namespace player_test {

/// The hero's controller asset: the four parameters the controller writes and one still state.
inline const char* const kHeroController = R"({
  "parameters": [{"name": "moveX", "type": "float"}, {"name": "moveY", "type": "float"},
                 {"name": "moving", "type": "bool"}, {"name": "Dash", "type": "bool"}],
  "clips": [{"name": "still"}],
  "states": [{"name": "Idle", "clip": "still"}]
})";

inline engine::PhysicsSettings topDown() {
    engine::PhysicsSettings s;
    s.gravity = {0, 0};
    return s;
}

/// Declared in dependency order: the runtime, the input system and the physics system outlive
/// the world's scenes; the destructor ends the scene before the systems go.
class PlayerWorld {
public:
    PlayerWorld() {
        engine::Log::setStderrEnabled(false);
        engine::Screen::setSize({1280, 720});
        auto& e = world.engine;
        e.addSystem(&inputFrames);
        e.addSystem(&physics);
        e.services().provide(&input);
        engine::registerRenderTypes(world.registry());
        engine::registerPhysicsTypes(world.registry());
        engine::registerUiTypes(world.registry());
        engine::registerAnimationTypes(world.registry());
        dialogue::registerDialogueTypes(world.registry());
        game::registerPlayerTypes(world.registry());
        engine::registerRenderAssetLoaders(world.assets);
        engine::registerAnimationAssetLoaders(world.assets, animation);
        game::registerPlayerAssetLoaders(world.assets);
        EXPECT_TRUE(runtime.loadDatabase("content/dialogue/demo.json"));
    }
    ~PlayerWorld() {
        world.engine.unloadScene();
        world.engine.removeSystem(&inputFrames);
        world.engine.removeSystem(&physics);
        world.engine.services().remove<engine::InputSystem>();
    }

    engine::Scene& scene() { return world.scene(); }

    /// Switches content to the suite's own folder (tests/game/player/content) with its build list.
    void useTestContent() {
        world.assets.setContentRoot(testing_support::contentRoot().parent_path() /
                                    "tests/game/player/content");
        EXPECT_TRUE(world.scenes.loadBuildList(world.assets.contentRoot() / "build_list.json"));
    }

    /// A main camera at the origin (size 5 on a 1280 × 720 screen: 72 pixels per unit).
    engine::Camera& camera() {
        engine::SceneObject& o = scene().createObject("Main Camera");
        o.setTag("MainCamera");
        o.transform().setPosition({0, 0, -10});
        return *o.addComponent<engine::Camera>();
    }
    /// The screen point of a world point under camera().
    static engine::Vec2 screenOf(engine::Vec2 world) {
        return {640 + world.x * 72, 360 + world.y * 72};
    }

    /// A hero object tagged "Player" with a body, a box collider, the controller asset and Move2.
    game::Move2& hero(engine::Vec2 at = {2, 1}, float moveSpeed = 100) {
        engine::SceneObject& o = scene().createObject("Hero");
        o.setTag("Player");
        o.transform().setPosition({at.x, at.y, 0});
        auto* body = o.addComponent<engine::Body2D>();
        body->setFreezeRotation(true);
        o.addComponent<engine::BoxCollider>()->setSize({0.4f, 0.4f});
        auto* animator = o.addComponent<engine::AnimationController>();
        auto asset = engine::parseControllerAsset(kHeroController, "hero.json", {});
        EXPECT_TRUE(asset) << asset.error;
        animator->setAsset(asset.asset);
        auto* move = o.addComponent<game::Move2>();
        move->moveSpeed = moveSpeed;
        move->defaultColliderSizeX = 0.4f;
        move->defaultColliderSizeY = 0.6f;
        move->compactColliderSizeX = 0.3f;
        move->compactColliderSizeY = 0.4f;
        move->chaseRadius = 5;
        return *move;
    }

    /// A static wall box.
    void wall(engine::Vec2 at, engine::Vec2 size) {
        engine::SceneObject& o = scene().createObject("Wall");
        o.transform().setPosition({at.x, at.y, 0});
        o.addComponent<engine::Body2D>()->setBodyType(engine::BodyType::Static);
        o.addComponent<engine::BoxCollider>()->setSize(size);
    }

    /// Runs whole frames of 0.02 s: one input update and one physics step each.
    void frames(int n) { world.frames(n, 0.02f); }

    dialogue::Runtime runtime;
    engine::InputSystem input;
    engine::PhysicsSystem physics{topDown()};
    testing_support::TestWorld world;
    engine::InputFrameSystem inputFrames{world.engine, input, false};
    engine::AnimationSystem animation{world.engine};
    dialogue::EngineLink link{world.engine, runtime};
    engine::InputTestFeed feed{input};
};

}  // namespace player_test
