// A UI Text component laying out a 2,000-character rich text with 50 tags, against wrapping the
// same plain text with a greedy wrap over glyph advances cached per character (same font, same width).
#include <SDL2/SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/support/text_samples.h"
#include "engine/core/log.h"
#include "engine/text/font_library.h"
#include "engine/text/rich_text.h"
#include "engine/text/utf8.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_box.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace {

using namespace bench_text;

void BM_UiTextLayoutVsGreedyWrap(benchmark::State& state) {
    engine::Log::setStderrEnabled(false);
    // Uses the UI's shared font library, as the Text component below is given no font of its own.
    engine::FontFamily* family = engine::uiFontLibrary().defaultFamily();
    if (!family) {
        state.SkipWithError("DejaVu Sans is not installed");
        return;
    }
    const Texts texts = makeTexts();
    // Set before the layout pass, and large enough for the label's 600 by 2000 units.
    engine::Screen::setSize({1280, 2100});
    engine::Engine eng;
    eng.setScene(eng.makeScene("Bench"));
    engine::UiSystem ui;
    auto& canvasObject = eng.scene()->createObject("Canvas");
    canvasObject.addComponent<engine::Canvas>();
    auto& label = eng.scene()->createObject("Label", &canvasObject);
    // The same kWidth is passed to the greedy wrap, so both sides wrap at one width.
    label.addComponent<engine::RectBox>()->setSizeDelta({kWidth, 2000});
    auto* component = label.addComponent<engine::Text>();
    component->text = texts.rich;
    component->fontSize = kFontSize;
    // One full layout pass ahead of the loop gives the label its rectangle; the loop then times
    // the text component alone, not the canvas.
    ui.layout(*eng.scene());
    // A reference into the component, so it is good only while the scene in eng keeps the label
    // alive.
    engine::RichText& text = component->richText();
    CachedAdvances advances(family->font(false, false, kFontSize)->handle());
    std::vector<PlacedCharacter> placed;

    // Warm both glyph caches so the loop measures layout, not first-time glyph loading.
    component->refresh();
    int lines = wrapWithCachedAdvances(advances, texts.plain, static_cast<int>(kWidth), placed);

    using Clock = std::chrono::steady_clock;
    double oursSeconds = 0, baselineSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        // The text does not change between iterations, so it is marked dirty each time; otherwise
        // refresh() could find nothing to do and the loop would time no layout. The mark itself is
        // inside the timed span.
        text.markDirty();
        component->refresh();
        benchmark::DoNotOptimize(text.layout().characters.data());
        const auto t1 = Clock::now();
        // The baseline reuses placed, whose capacity remains from the warm-up call, so it does not
        // allocate that buffer again.
        lines = wrapWithCachedAdvances(advances, texts.plain, static_cast<int>(kWidth), placed);
        benchmark::DoNotOptimize(placed.data());
        benchmark::DoNotOptimize(lines);
        const auto t2 = Clock::now();
        oursSeconds += std::chrono::duration<double>(t1 - t0).count();
        baselineSeconds += std::chrono::duration<double>(t2 - t1).count();
        // Reports the component's span only; the baseline goes into the counters.
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    // Averages per iteration, in microseconds: 0.3 s over 1000 iterations gives 300. A ratio above
    // 1 means the UI text is slower than the greedy wrap.
    const double n = static_cast<double>(state.iterations());
    const double ours = oursSeconds / n * 1e6, baseline = baselineSeconds / n * 1e6;
    state.counters["ui_text_us"] = ours;
    state.counters["greedy_wrap_us"] = baseline;
    state.counters["ratio"] = ours / baseline;
    state.counters["characters"] = static_cast<double>(text.layout().characters.size());
    state.counters["lines"] = static_cast<double>(text.layout().lines.size());
    state.counters["greedy_wrap_lines"] = lines;
    std::printf("UI text layout %.1f us, greedy wrap over cached advances %.1f us, ratio %.2f (goal <= 2)\n",
                ours, baseline, ours / baseline);
}
// Without manual time the reported figure would also contain the baseline's span.
BENCHMARK(BM_UiTextLayoutVsGreedyWrap)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
