// Shared set-up of the world suites: the game world, a recorder for scene events and
// sequences, and helpers that build NPCs and heroes in code.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dialogue/runtime.h"
#include "engine/animation/animation_controller.h"
#include "engine/animation/controller_loader.h"
#include "engine/core/log.h"
#include "engine/input/input_system.h"
#include "engine/physics/body2d.h"
#include "engine/physics/box_collider.h"
#include "game/player/move2.h"
#include "game/shared/engine_scene_bridge.h"
#include "game/world/char_move.h"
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
        world.registry().add<Recorder>("Recorder").method("Hit", &Recorder::Hit);
        scene = &world.scene();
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

    testing_support::TestWorld world{testing_support::gameWorldOptions()};
    dialogue::Runtime& runtime = world.game().dialogue();
    engine::InputSystem& input = world.game().input();
    game::EngineSceneBridge& bridge = world.game().bridge();
    engine::LogCapture log;
    engine::Scene* scene = nullptr;
};

}  // namespace world_test
