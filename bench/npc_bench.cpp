// 200 patrolling NPCs (container with NPCMover, child with a kinematic body, box collider,
// animation controller and CharMove) for one second of game time, against the same scene with
// the movers disabled (bodies, colliders and CharMove still running). Prints both frame costs
// and their ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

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

void BM_NpcPatrolFrame(benchmark::State& state) {
    engine::Log::setStderrEnabled(false);
    NpcScene patrol(true);
    NpcScene still(false);
    bench_support::timeInterleaved(state, patrol, still, kFramesPerSecond, "patrol", "still");
}
BENCHMARK(BM_NpcPatrolFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
