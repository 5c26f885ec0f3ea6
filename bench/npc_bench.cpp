// 200 patrolling NPCs (container with NPCMover, child with a kinematic body, box collider,
// animation controller and CharMove) for one second of game time, against the same scene with
// the movers disabled (bodies, colliders and CharMove still running), and against Box2D alone
// moving 200 kinematic boxes along the same path the way a hand-written game would (a velocity
// per step, one world step per frame). Prints the frame costs and the ratios.
#include <benchmark/benchmark.h>
#include <box2d/b2_body.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include <array>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/animation/animation_controller.h"
#include "engine/animation/controller_loader.h"
#include "engine/core/log.h"
#include "engine/physics/body2d.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_system.h"
#include "game/world/char_move.h"
#include "game/world/npc_mover.h"
#include "bench/support/interleaved_frames.h"
#include "tests/support/test_world.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kNpcs = 200;
constexpr int kFramesPerSecond = 50;

std::shared_ptr<const engine::ControllerAsset> characterController() {
    static auto asset = engine::parseControllerAsset(R"({
        "parameters": [{"name": "moveX", "type": "float"}, {"name": "moveY", "type": "float"},
                       {"name": "moving", "type": "bool"}, {"name": "Dash", "type": "bool"}],
        "states": [{"name": "Idle"}]})",
                                                     "character.json", {})
                            .asset;
    return asset;
}

/// One scene of NPCs patrolling a looping three-point path with a pause on the far corner.
struct NpcScene {
    engine::PhysicsSystem physics;
    testing_support::TestWorld world;

    explicit NpcScene(bool moversEnabled) {
        world.engine.addSystem(&physics);
        engine::Scene& scene = world.scene();
        for (int i = 0; i < kNpcs; ++i) {
            engine::Vec3 at{static_cast<float>(i % 20) * 3, static_cast<float>(i / 20) * 3, 0};
            engine::SceneObject& container = scene.createObject("Npc");
            container.transform().setPosition(at);
            engine::SceneObject& body = scene.createObject("Body", &container);
            body.setTag("NPC");
            body.transform().setPosition(at);
            auto* rb = body.addComponent<engine::Body2D>();
            rb->setBodyType(engine::BodyType::Kinematic);
            body.addComponent<engine::BoxCollider>();
            body.addComponent<engine::AnimationController>()->setAsset(characterController());
            body.addComponent<game::CharMove>()->moveSpeed = 50;
            auto* mover = container.addComponent<game::NPCMover>();
            mover->Hero = &body;
            mover->Loop = true;
            mover->MovementSpeed = 2;
            for (engine::Vec3 p : {engine::Vec3{0, 0, 0}, engine::Vec3{1, 0, 0}, engine::Vec3{1, 1, 0}}) {
                game::NPCPath point;
                point.PathElementPosition = p;
                point.Wait = p == engine::Vec3{1, 1, 0} ? 0.2f : 0.0f;
                mover->PathElements.push_back(point);
            }
            mover->setEnabled(moversEnabled);
        }
        world.frames(kFramesPerSecond);  // settled: everyone started and walking
    }
    ~NpcScene() { world.engine.unloadScene(); }

    double runOneSecond() {
        auto t0 = Clock::now();
        world.frames(kFramesPerSecond, 0.02f);
        return std::chrono::duration<double>(Clock::now() - t0).count();
    }
};

/// The floor: the same 200 kinematic 1 x 1 boxes walking the same looping path (there and back,
/// 0.2 s pause on the far corner, 2 units/s) in a bare Box2D world stepped once per frame.
struct Box2DPatrol {
    static constexpr std::array<engine::Vec2, 3> kPath{{{0, 0}, {1, 0}, {1, 1}}};
    static constexpr float kSpeed = 2;
    static constexpr float kPause = 0.2f;
    static constexpr float kStep = 0.02f;

    struct Walker {
        b2Body* body;
        b2Vec2 origin;
        int target = 1;
        int direction = 1;
        float pauseLeft = 0;
    };
    b2World world{b2Vec2(0, 0)};
    std::vector<Walker> walkers;

    Box2DPatrol() {
        b2PolygonShape box;
        box.SetAsBox(0.5f, 0.5f);
        for (int i = 0; i < kNpcs; ++i) {
            b2BodyDef def;
            def.type = b2_kinematicBody;
            def.position.Set(static_cast<float>(i % 20) * 3, static_cast<float>(i / 20) * 3);
            b2Body* body = world.CreateBody(&def);
            body->CreateFixture(&box, 1.0f);
            walkers.push_back({body, def.position});
        }
        runOneSecond();  // settled like the engine's scene
    }

    void stepWalker(Walker& w) {
        if (w.pauseLeft > 0) {
            w.pauseLeft -= kStep;
            w.body->SetLinearVelocity({0, 0});
            return;
        }
        b2Vec2 goal = w.origin + b2Vec2(kPath[size_t(w.target)].x, kPath[size_t(w.target)].y);
        b2Vec2 delta = goal - w.body->GetPosition();
        float distance = delta.Length();
        if (distance < 0.01f) {
            if (w.target == int(kPath.size()) - 1) {
                w.direction = -1;
                w.pauseLeft = kPause;
            } else if (w.target == 0) {
                w.direction = 1;
            }
            w.target += w.direction;
            w.body->SetLinearVelocity({0, 0});
            return;
        }
        float reach = std::min(distance, kSpeed * kStep);
        w.body->SetLinearVelocity((reach / (distance * kStep)) * delta);
    }

    double runOneSecond() {
        auto t0 = Clock::now();
        for (int f = 0; f < kFramesPerSecond; ++f) {
            for (Walker& w : walkers) stepWalker(w);
            world.Step(kStep, 8, 3);
        }
        benchmark::DoNotOptimize(walkers.data());
        return std::chrono::duration<double>(Clock::now() - t0).count();
    }
};

void BM_NpcPatrolFrame(benchmark::State& state) {
    engine::Log::setStderrEnabled(false);
    NpcScene patrol(true);
    NpcScene still(false);
    bench_support::timeInterleaved(state, patrol, still, kFramesPerSecond, "patrol", "still");
}
BENCHMARK(BM_NpcPatrolFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_NpcPatrolAgainstBox2D(benchmark::State& state) {
    engine::Log::setStderrEnabled(false);
    NpcScene patrol(true);
    Box2DPatrol floor;
    bench_support::timeInterleaved(state, patrol, floor, kFramesPerSecond, "patrol", "box2d");
}
BENCHMARK(BM_NpcPatrolAgainstBox2D)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
