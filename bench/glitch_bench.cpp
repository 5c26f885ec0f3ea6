// 200 PassiveGlitch sprites in transition (each glitching and leaving a fading copy every
// physics step, so about 2,000 copies fade at once) for one second of game time, against the
// same sprites at rest. Prints both frame costs and their ratio.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/support/interleaved_frames.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "game/effects/passive_glitch.h"
#include "tests/support/test_world.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kSprites = 200;
constexpr int kFramesPerSecond = 50;

struct GlitchScene {
    testing_support::TestWorld world;

    explicit GlitchScene(bool inTransition) {
        auto picture = engine::Sprite::wholeTexture(engine::Texture::create(16, 16));
        engine::Scene& scene = world.scene();
        for (int i = 0; i < kSprites; ++i) {
            engine::SceneObject& o = scene.createObject("Statue");
            o.transform().setPosition({static_cast<float>(i % 20), static_cast<float>(i / 20), 0});
            o.addComponent<engine::SpriteRenderer>()->sprite = picture;
            auto* glitch = o.addComponent<game::PassiveGlitch>();
            if (inTransition) {
                // Disappearing for good: the radius holds below gone, and no draw of the
                // self-trigger can turn it back (r never passes glitchChance - 0).
                glitch->outEffect = true;
                glitch->copyPosTwitch = 0.2f;
                glitch->speedBlink = 0;
                glitch->glitchChance = 5;
            } else {
                glitch->glitchChance = 1 << 30;  // practically never triggers
            }
        }
        world.frames(kFramesPerSecond);  // settled: every copy's life spans the run
    }
    ~GlitchScene() { world.engine.unloadScene(); }

    double runOneSecond() {
        auto t0 = Clock::now();
        world.frames(kFramesPerSecond, 0.02f);
        return std::chrono::duration<double>(Clock::now() - t0).count();
    }
};

void BM_PassiveGlitchTransitionFrame(benchmark::State& state) {
    engine::Log::setStderrEnabled(false);
    GlitchScene transition(true);
    GlitchScene rest(false);
    bench_support::timeInterleaved(state, transition, rest, kFramesPerSecond, "transition", "rest");
    state.counters["live_copies"] =
        static_cast<double>(transition.world.scene().objects().size() - kSprites);
}
BENCHMARK(BM_PassiveGlitchTransitionFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
