// Shared fixture of the player suites: the game world on a top-down physics setting, a camera,
// and a hero built in code from the parts it needs.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dialogue/runtime.h"
#include "engine/animation/animation_controller.h"
#include "engine/animation/animation_system.h"
#include "engine/animation/controller_loader.h"
#include "engine/core/log.h"
#include "engine/input/input_system.h"
#include "engine/input/input_test_feed.h"
#include "engine/physics/body2d.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_system.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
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

/// The game world on a top-down physics setting, with the demo dialogue database.
class PlayerWorld {
public:
    PlayerWorld() {
        engine::Log::setStderrEnabled(false);
        physics.settings() = topDown();
        EXPECT_TRUE(runtime.loadDatabase("content/dialogue/demo.json"));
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

    testing_support::TestWorld world{testing_support::gameWorldOptions()};
    dialogue::Runtime& runtime = world.game().dialogue();
    engine::InputSystem& input = world.game().input();
    engine::PhysicsSystem& physics = world.game().physics();
    engine::AnimationSystem& animation = world.game().animation();
    engine::InputTestFeed feed{input};
};

}  // namespace player_test
