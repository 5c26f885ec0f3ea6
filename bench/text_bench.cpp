// Rich-text layout of a 2,000-character text with 50 tags against wrapping the same plain text
// with a greedy wrap over glyph advances cached per character (same font, same width).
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

namespace {

using namespace bench_text;

void BM_RichTextLayoutVsGreedyWrap(benchmark::State& state) {
    engine::Log::setStderrEnabled(false);
    // Static because the benchmark library may call this function several times while it settles
    // on an iteration count; the fonts then stay loaded between calls.
    static engine::FontLibrary library;
    engine::FontFamily* family = library.defaultFamily();
    if (!family) {
        state.SkipWithError("DejaVu Sans is not installed");
        return;
    }
    const Texts texts = makeTexts();
    engine::TextSettings settings;
    settings.font = family;
    settings.fontSize = kFontSize;
    settings.wrap = true;
    // The box is as wide as the width passed to the greedy wrap, so both break lines at the same
    // limit.
    settings.box = {0, 0, kWidth, 2000};
    engine::RichText text(settings);
    text.setText(texts.rich);
    // Takes its advances from the same family and size as the rich text, so the glyph measurements
    // are comparable.
    CachedAdvances advances(family->font(false, false, kFontSize)->handle());
    std::vector<PlacedCharacter> placed;

    // Warm both glyph caches so the loop measures layout, not first-time glyph loading.
    text.rebuild();
    int lines = wrapWithCachedAdvances(advances, texts.plain, static_cast<int>(kWidth), placed);

    using Clock = std::chrono::steady_clock;
    double oursSeconds = 0, baselineSeconds = 0;
    for (auto _ : state) {
        // Three time stamps split each iteration into two adjacent spans, t0 to t1 for the rich
        // text and t1 to t2 for the baseline, so both run under like conditions.
        const auto t0 = Clock::now();
        text.rebuild();
        // Keeps the optimizer from dropping work whose result is otherwise unread.
        benchmark::DoNotOptimize(text.layout().characters.data());
        const auto t1 = Clock::now();
        lines = wrapWithCachedAdvances(advances, texts.plain, static_cast<int>(kWidth), placed);
        benchmark::DoNotOptimize(placed.data());
        benchmark::DoNotOptimize(lines);
        const auto t2 = Clock::now();
        oursSeconds += std::chrono::duration<double>(t1 - t0).count();
        baselineSeconds += std::chrono::duration<double>(t2 - t1).count();
        // Only the rich text span counts as iteration time; the baseline shows up in the counters
        // alone.
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    // Converts summed seconds to microseconds per iteration: 0.5 s over 1000 iterations gives 500.
    const double n = static_cast<double>(state.iterations());
    const double ours = oursSeconds / n * 1e6, baseline = baselineSeconds / n * 1e6;
    state.counters["rich_us"] = ours;
    state.counters["greedy_wrap_us"] = baseline;
    state.counters["ratio"] = ours / baseline;
    state.counters["characters"] = static_cast<double>(text.layout().characters.size());
    state.counters["lines"] = static_cast<double>(text.layout().lines.size());
    state.counters["greedy_wrap_lines"] = lines;
    std::printf("rich text layout %.1f us, greedy wrap over cached advances %.1f us, ratio %.2f (goal <= 2)\n",
                ours, baseline, ours / baseline);
}
// Needed for the times set by SetIterationTime to be the ones reported.
BENCHMARK(BM_RichTextLayoutVsGreedyWrap)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
