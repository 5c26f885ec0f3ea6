// Shared set-up of the world suites: a test world with physics, the dialogue runtime and its
// scene bridge, the world types registered, and helpers that build NPCs and heroes in code.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dialogue/engine_link.h"
#include "dialogue/runtime.h"
#include "engine/animation/animation_controller.h"
#include "engine/animation/animation_types.h"
#include "engine/animation/controller_loader.h"
#include "engine/core/log.h"
#include "engine/input/input_frame_system.h"
#include "engine/input/input_system.h"
#include "engine/physics/body2d.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_registration.h"
#include "engine/physics/physics_system.h"
#include "engine/render/render_registration.h"
#include "game/player/move2.h"
#include "game/player/register_player_types.h"
#include "game/shared/engine_scene_bridge.h"
#include "game/world/char_move.h"
#include "game/world/register_world_types.h"
#include "tests/support/test_world.h"

namespace world_test {

/// A character controller with the shared character parameters and one state.
inline std::shared_ptr<const engine::ControllerAsset> characterController() {
    static auto asset = [] {
        auto r = engine::parseControllerAsset(R"({
            "parameters": [{"name": "moveX", "type": "float"}, {"name": "moveY", "type": "float"},
                           {"name": "moving", "type": "bool"}, {"name": "Dash", "type": "bool"}],
            "states": [{"name": "Idle"}]})",
                                              "character.json", {});
        EXPECT_TRUE(r) << r.error;
        return r.asset;
    }();
    return asset;
}

/// Records calls from scene events and sequences, in one list per test.
class Recorder : public engine::Component {
public:
    std::vector<std::string> calls;
    void Hit(std::string what) { calls.push_back(what); }
};

class WorldTest : public ::testing::Test {
protected:
    WorldTest() {
        engine::Log::setStderrEnabled(false);
        world.engine.addSystem(&inputFrames);
        world.engine.addSystem(&physics);
        world.engine.services().provide(&input);
        auto& registry = world.registry();
        engine::registerPhysicsTypes(registry);
        engine::registerRenderTypes(registry);
        engine::registerAnimationTypes(registry);
        game::registerPlayerTypes(registry);
        game::registerWorldTypes(registry);
        registry.add<Recorder>("Recorder").method("Hit", &Recorder::Hit);
        runtime.setSceneBridge(&bridge);
        world.engine.services().provide(&bridge);
        scene = &world.scene();
    }
    ~WorldTest() override {
        world.engine.unloadScene();
        runtime.setSceneBridge(nullptr);
        world.engine.removeSystem(&inputFrames);
        world.engine.removeSystem(&physics);
        world.engine.services().remove<engine::InputSystem>();
    }

    engine::SceneObject& object(const std::string& name, engine::Vec3 at = {},
                                engine::SceneObject* parent = nullptr) {
        engine::SceneObject& o = scene->createObject(name, parent);
        o.transform().setPosition(at);
        return o;
    }

    /// A character body: kinematic Body2D, solid box collider, animation controller and CharMove.
    game::CharMove& character(engine::SceneObject& o, const std::string& tag = "NPC") {
        o.setTag(tag);
        auto* body = o.addComponent<engine::Body2D>();
        body->setBodyType(engine::BodyType::Kinematic);
        body->setGravityScale(0);
        o.addComponent<engine::BoxCollider>();
        o.addComponent<engine::AnimationController>()->setAsset(characterController());
        return *o.addComponent<game::CharMove>();
    }

    /// The player: tagged "Player", a dynamic body resting at gravity scale 0, a solid box
    /// collider, the character controller and Move2.
    game::Move2& hero(engine::Vec3 at = {}) {
        engine::SceneObject& o = object("Hero", at);
        o.setTag("Player");
        auto* body = o.addComponent<engine::Body2D>();
        body->setGravityScale(0);
        body->setFreezeRotation(true);
        o.addComponent<engine::BoxCollider>()->setSize({0.4f, 0.4f});
        o.addComponent<engine::AnimationController>()->setAsset(characterController());
        auto* move = o.addComponent<game::Move2>();
        move->moveSpeed = 100;
        return *move;
    }

    static engine::AnimationController& animator(engine::SceneObject& o) {
        return *o.getComponent<engine::AnimationController>();
    }
    static engine::Vec2 facing(engine::SceneObject& o) {
        return {animator(o).getFloat("moveX"), animator(o).getFloat("moveY")};
    }
    static bool moving(engine::SceneObject& o) { return animator(o).getBool("moving"); }

    /// Whole frames of 0.02 s: one physics step each.
    void steps(int n) { world.frames(n, 0.02f); }

    /// Declared first: it outlives the world's scenes.
    engine::PhysicsSystem physics;
    dialogue::Runtime runtime;
    engine::InputSystem input;
    testing_support::TestWorld world;
    engine::InputFrameSystem inputFrames{world.engine, input, false};
    dialogue::EngineLink link{world.engine, runtime};
    game::EngineSceneBridge bridge{world.engine};
    engine::LogCapture log;
    engine::Scene* scene = nullptr;
};

}  // namespace world_test
