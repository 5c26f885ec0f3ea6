// 2,000 animation controllers on 2D blend states (eight facings and idle, four-frame clips)
// advancing one frame through the animation system, against a loop that only picks each
// sprite's frame by time and writes it to the same renderers.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/animation_controller.h"
#include "engine/animation/animation_system.h"
#include "engine/animation/controller_loader.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

// The result label spells this count out as text, so change both together.
constexpr int kControllers = 2000;
constexpr float kFrameStep = 1.0f / 60.0f;
// Must match the "frameRate" written into the controller text, or the two loops would change
// frames at different rates.
constexpr float kFrameRate = 10.0f;
const char* kFacings[] = {"idle",    "up",       "down",      "left",      "right",
                          "up_left", "up_right", "down_left", "down_right"};
// Paired with kFacings by index: entry 5, "up_left", sits at (-0.7, 0.7). The diagonals use 0.7 to
// lie close to the unit circle, like the four straight facings.
const float kPositions[][2] = {{0, 0},        {0, 1},       {0, -1},        {-1, 0},      {1, 0},
                               {-0.7f, 0.7f}, {0.7f, 0.7f}, {-0.7f, -0.7f}, {0.7f, -0.7f}};

double msSince(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

class BenchCatalog : public SpriteCatalog {
public:
    // Ignores the sheet named in the reference and cuts each sprite from the one blank texture, so
    // no image file is needed.
    std::shared_ptr<Sprite> find(const SpriteFrameRef& f) const override {
        return Sprite::create(texture_, Rect{0, 0, 8, 8}, pivots::center, 100.0f, f.frame);
    }

private:
    std::shared_ptr<Texture> texture_ = Texture::create(8, 8);
};

// Builds the controller as JSON text. Each facing adds an idle clip and then a walk clip, so
// facing i fills places 2i and 2i + 1 of the 18 clips: "walk_up" is number 3.
std::string characterController() {
    std::string clips, idleMotions, walkMotions;
    for (int i = 0; i < 9; ++i) {
        for (const char* kind : {"idle", "walk"}) {
            std::string name = std::string(kind) + "_" + kFacings[i];
            std::string frames;
            for (int f = 0; f < 4; ++f)
                frames += (f ? ", \"" : "\"") + name + "_" + std::to_string(f) + "\"";
            clips += (clips.empty() ? "" : ",\n") + std::string(R"({"name": ")") + name +
                     R"(", "sheet": "sprites/characters.png", "frameRate": 10, "frames": [)" +
                     frames + "]}";
            std::string motion =
                std::string(R"({"position": [)") + std::to_string(kPositions[i][0]) + ", " +
                std::to_string(kPositions[i][1]) + R"(], "clip": ")" + name + "\"}";
            // A reference, so the append below reaches whichever state's motion list this clip
            // belongs to.
            std::string& list = std::string(kind) == "idle" ? idleMotions : walkMotions;
            list += (list.empty() ? "" : ", ") + motion;
        }
    }
    return R"({"parameters": [{"name": "moveX", "type": "float"}, {"name": "moveY", "type": "float"},
                              {"name": "moving", "type": "bool"}, {"name": "Dash", "type": "bool"}],
               "clips": [)" +
           clips + R"(],
               "states": [
                 {"name": "Idle", "blend": {"x": "moveX", "y": "moveY", "motions": [)" +
           idleMotions + R"(]}},
                 {"name": "Walk", "blend": {"x": "moveX", "y": "moveY", "motions": [)" +
           walkMotions + R"(]}}],
               "transitions": [
                 {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "moving"}]},
                 {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "moving", "equals": false}]}]})";
}

// The baseline: each sprite's own clock and frame list, the frame picked by time.
struct FramePicker {
    // Owns neither pointer: the frame list lives in the controller asset and the renderer in the
    // scene, so both must outlive the picker.
    struct Item {
        float time;
        const std::vector<SpriteFrameRef>* frames;
        SpriteRenderer* renderer;
    };
    std::vector<Item> items;
    void advance(float dt) {
        for (Item& it : items) {
            it.time += dt;
            int n = static_cast<int>(it.frames->size());
            // The clock is never wrapped; the remainder loops the clip instead. At 1.27 s, 12.7
            // truncates to 12, and 12 % 4 gives frame 0. The list must not be empty, since its
            // size is the divisor.
            int index = static_cast<int>(it.time * kFrameRate) % n;
            const auto& sprite = (*it.frames)[index].sprite;
            // At 60 steps and 10 clip frames a second the sprite changes about every sixth step,
            // so the other steps only compare.
            if (it.renderer->sprite != sprite) it.renderer->sprite = sprite;
        }
    }
};

void BM_BlendControllersOneFrame(benchmark::State& state) {
    Log::setStderrEnabled(false);
    Engine engine;
    AnimationSystem system(engine);
    BenchCatalog catalog;
    auto parsed =
        parseControllerAsset(characterController(), "bench.json", {&system.bindings(), &catalog});
    if (!parsed) {
        state.SkipWithError(parsed.error.c_str());
        return;
    }
    // One asset serves all the controllers, and the baseline keeps pointers into its clips, so
    // this handle has to live until the loop ends.
    std::shared_ptr<const ControllerAsset> asset = parsed.asset;
    engine.setScene(engine.makeScene("Bench"));
    Scene& scene = *engine.scene();
    Random random(11);
    FramePicker baseline;
    for (int i = 0; i < kControllers; ++i) {
        SceneObject& o = scene.createObject("Character " + std::to_string(i));
        auto* renderer = o.addComponent<SpriteRenderer>();
        auto* c = o.addComponent<AnimationController>();
        c->setAsset(asset);
        // A random point on the unit circle, so the blend input generally falls between the listed
        // positions rather than exactly on one.
        float angle = random.range(0.0f, 2 * kPi);
        c->setFloat("moveX", std::cos(angle));
        c->setFloat("moveY", std::sin(angle));
        // Agrees with the state played below, so the controllers stay where they start: i = 0
        // idles with the flag false, i = 1 and 2 walk with it true.
        c->setBool("moving", i % 3 != 0);
        c->play(i % 3 != 0 ? "Walk" : "Idle", 0, random.range(0.0f, 1.0f));
        // The baseline's sprites belong to other renderers, so each loop writes its own.
        auto* baseRenderer =
            scene.createObject("Base " + std::to_string(i)).addComponent<SpriteRenderer>();
        baseline.items.push_back(
            {random.range(0.0f, 1.0f), &asset->clips[(i % 18)].frames, baseRenderer});
    }
    // Only the animation pass runs here, never a whole engine frame, so the step is set by hand
    // and stays the same for every iteration.
    engine.time().deltaTime = kFrameStep;
    engine.time().unscaledDeltaTime = kFrameStep;
    system.onAnimate(scene);  // settle the plays
    double project = 0, base = 0;
    for (auto _ : state) {
        // Both loops run in each iteration, so their totals cover the same number of frames under
        // similar machine conditions.
        auto t0 = Clock::now();
        system.onAnimate(scene);
        project += msSince(t0);
        auto t1 = Clock::now();
        baseline.advance(kFrameStep);
        base += msSince(t1);
        state.SetIterationTime(msSince(t0) / 1000.0);
    }
    double n = static_cast<double>(state.iterations());
    // The totals are in milliseconds: 500 ms over 1000 iterations gives 500 microseconds per frame
    // for all the controllers together, not for each one.
    state.counters["project_us"] = 1000 * project / n;
    state.counters["baseline_us"] = 1000 * base / n;
    state.counters["ratio"] = base > 0 ? project / base : 0;
    state.SetLabel(
        "2000 blend controllers, one frame, vs picking frames by time (goal: ratio <= 2)");
}
BENCHMARK(BM_BlendControllersOneFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
