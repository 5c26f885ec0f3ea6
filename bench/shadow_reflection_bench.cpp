// 100 three-part characters (a body with a sprite and two sprite parts below it, a kinematic
// body, a solid box and an animation controller) standing in a light zone and a mirror zone,
// against the same characters with no zones. Prints both frame costs and their ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "engine/animation/animation_controller.h"
#include "engine/animation/animation_system.h"
#include "engine/animation/controller_loader.h"
#include "engine/core/log.h"
#include "engine/physics/body2d.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "game/effects/gpt_reflex.h"
#include "game/effects/my_shadow_try_fix.h"
#include "bench/support/interleaved_frames.h"
#include "tests/support/test_world.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kCharacters = 100;
// Used both as the number of frames played per call and as the divisor for the cost per frame, so
// the two stay in step.
constexpr int kFramesPerSecond = 50;

// The static is parsed on the first call only; every later call returns the same shared asset, so
// JSON parsing never falls into a timed frame.
std::shared_ptr<const engine::ControllerAsset> characterController() {
    static auto asset = engine::parseControllerAsset(R"({
        "parameters": [{"name": "moveX", "type": "float"}, {"name": "moveY", "type": "float"},
                       {"name": "moving", "type": "bool"}, {"name": "Dash", "type": "bool"}],
        "clips": [{"name": "idle", "length": 1}],
        "states": [{"name": "Idle", "clip": "idle"}]})",
                                                     "character.json", {})
                            .asset;
    return asset;
}

// Zero gravity, so nothing in the scene is pulled along the y axis.
engine::PhysicsSettings topDown() {
    engine::PhysicsSettings s;
    s.gravity = {0, 0};
    return s;
}

/// One scene of characters on a grid, with or without the two zones over all of them.
struct CharacterScene {
    // Declaration order matters: the engine inside world is handed the address of physics, so
    // physics is built first and destroyed last, and animation needs world.engine to exist
    // already.
    engine::PhysicsSystem physics{topDown()};
    testing_support::TestWorld world;
    engine::AnimationSystem animation{world.engine};

    explicit CharacterScene(bool zones) {
        world.engine.addSystem(&physics);
        engine::Scene& scene = world.scene();
        auto sprite = engine::Sprite::wholeTexture(engine::Texture::create(4, 4));
        if (zones) {
            for (const char* name : {"Light", "Mirror"}) {
                engine::SceneObject& z = scene.createObject(name);
                // With the box centred on this point, 40 by 20 units reach from x -5 to 35 and y
                // -3 to 17, which holds the whole character grid.
                z.transform().setPosition({15, 7, 0});
                auto* box = z.addComponent<engine::BoxCollider>();
                box->setSize({40, 20});
                box->setTrigger(true);
            }
            // Looked up by the names given in the loop above; the result is used without a null
            // check, so the names must match.
            auto* light = scene.find("Light")->addComponent<game::MyShadowTryFix>();
            light->alfaFromDistance = true;
            light->maxDistance = 10;
            auto* mirror = scene.find("Mirror")->addComponent<game::GPTReflex>();
            mirror->alfaFromDistance = true;
        }
        for (int i = 0; i < kCharacters; ++i) {
            // Ten per row, 3 units apart, rows 1.5 apart: i = 47 stands at (21, 6) and the last
            // one, i = 99, at (27, 13.5).
            engine::Vec3 at{static_cast<float>(i % 10) * 3, static_cast<float>(i / 10) * 1.5f, 0};
            engine::SceneObject& body = scene.createObject("Npc");
            body.setTag("NPC");
            body.transform().setPosition(at);
            body.addComponent<engine::Body2D>()->setBodyType(engine::BodyType::Kinematic);
            body.addComponent<engine::BoxCollider>()->setSize({0.4f, 0.4f});
            body.addComponent<engine::SpriteRenderer>()->sprite = sprite;
            body.addComponent<engine::AnimationController>()->setAsset(characterController());
            // Each part becomes the parent of the next, so the offsets add up: Torso sits 0.3
            // above the body and Head 0.6.
            engine::SceneObject* parent = &body;
            for (const char* part : {"Torso", "Head"}) {
                engine::SceneObject& p = scene.createObject(part, parent);
                p.transform().setLocalPosition({0, 0.3f, 0});
                p.addComponent<engine::SpriteRenderer>()->sprite = sprite;
                parent = &p;
            }
        }
        world.frames(kFramesPerSecond);  // settled: every character inside and copied
    }
    // Runs before the members are destroyed, so components go away while the physics and animation
    // systems still exist.
    ~CharacterScene() { world.engine.unloadScene(); }

    // Plays 50 frames of 0.02 s, one second of game time, and returns the real time that took.
    double runOneSecond() {
        auto t0 = Clock::now();
        world.frames(kFramesPerSecond, 0.02f);
        return std::chrono::duration<double>(Clock::now() - t0).count();
    }
};

void BM_ShadowAndMirrorFrame(benchmark::State& state) {
    engine::Log::setStderrEnabled(false);
    // Both scenes are built and settled before timing starts, so their setup is in neither figure.
    CharacterScene zoned(true);
    CharacterScene plain(false);
    bench_support::timeInterleaved(state, zoned, plain, kFramesPerSecond, "zones", "no_zones");
}
// Manual time makes the reported time that of the zoned scene alone; the wall clock would include
// the plain scene too.
BENCHMARK(BM_ShadowAndMirrorFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
