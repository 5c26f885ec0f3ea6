// Rich-text layout of a 2,000-character text with 50 tags against wrapping the same plain text
// with SDL2_ttf alone (each word measured by SDL2_ttf, words packed greedily into lines).
#include <SDL2/SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/text/font_library.h"
#include "engine/text/rich_text.h"
#include "engine/text/utf8.h"

namespace {

constexpr int kCharacters = 2000;
constexpr int kTagPairs = 25;  // 50 tags
constexpr int kFontSize = 24;
constexpr float kWidth = 600;

struct Texts {
    std::string rich, plain;
};

/// Words of Latin and Cyrillic; every few words a tag pair wraps one word.
Texts makeTexts() {
    const char* words[] = {"the",  "quiet", "harbour", "lights", "Привет",  "туман",
                           "over", "water", "ночь",    "and",    "lantern", "дорога"};
    const char* open[] = {"<b>", "<color=#FF8000>", "<e2=link,door>", "<i>", "<link=map>"};
    const char* close[] = {"</b>", "</color>", "</e2>", "</i>", "</link>"};
    Texts t;
    int length = 0, pairs = 0, w = 0;
    while (length < kCharacters) {
        std::string word = words[w % 12];
        const int wordLength = static_cast<int>(engine::decodeUtf8(word).size());
        if (length + wordLength + 1 > kCharacters)
            word = std::string(kCharacters - length - 1, 'x');
        const bool tagged = pairs < kTagPairs && w % 3 == 1;
        if (length > 0) {
            t.rich += ' ';
            t.plain += ' ';
            ++length;
        }
        if (tagged) t.rich += open[pairs % 5];
        t.rich += word;
        t.plain += word;
        if (tagged) t.rich += close[pairs++ % 5];
        length += static_cast<int>(engine::decodeUtf8(word).size());
        ++w;
    }
    return t;
}

/// Greedy wrapping of plain text with SDL2_ttf's measurement only; returns the line count.
int wrapWithSdlTtf(TTF_Font* font, const std::string& text, int width) {
    int spaceW = 0, h = 0;
    TTF_SizeUTF8(font, " ", &spaceW, &h);
    int lines = 1, x = 0;
    std::string word;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        word.assign(text, start, end - start);
        int w = 0;
        TTF_SizeUTF8(font, word.c_str(), &w, &h);
        if (x > 0 && x + spaceW + w > width) {
            ++lines;
            x = w;
        } else {
            x += (x > 0 ? spaceW : 0) + w;
        }
        start = end + 1;
    }
    return lines;
}

void BM_RichTextLayoutVsSdlTtf(benchmark::State& state) {
    engine::Log::setStderrEnabled(false);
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
    settings.box = {0, 0, kWidth, 2000};
    engine::RichText text(settings);
    text.setText(texts.rich);
    TTF_Font* font = family->font(false, false, kFontSize)->handle();

    // Warm both glyph caches so the loop measures layout, not first-time glyph loading.
    text.rebuild();
    int lines = wrapWithSdlTtf(font, texts.plain, static_cast<int>(kWidth));

    using Clock = std::chrono::steady_clock;
    double oursSeconds = 0, baselineSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        text.rebuild();
        benchmark::DoNotOptimize(text.layout().characters.data());
        const auto t1 = Clock::now();
        lines = wrapWithSdlTtf(font, texts.plain, static_cast<int>(kWidth));
        benchmark::DoNotOptimize(lines);
        const auto t2 = Clock::now();
        oursSeconds += std::chrono::duration<double>(t1 - t0).count();
        baselineSeconds += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    const double n = static_cast<double>(state.iterations());
    const double ours = oursSeconds / n * 1e6, baseline = baselineSeconds / n * 1e6;
    state.counters["rich_us"] = ours;
    state.counters["sdl_ttf_us"] = baseline;
    state.counters["ratio"] = ours / baseline;
    state.counters["characters"] = static_cast<double>(text.layout().characters.size());
    state.counters["lines"] = static_cast<double>(text.layout().lines.size());
    state.counters["sdl_ttf_lines"] = lines;
    std::printf("rich text layout %.1f us, SDL2_ttf plain wrap %.1f us, ratio %.2f (goal <= 2)\n",
                ours, baseline, ours / baseline);
}
BENCHMARK(BM_RichTextLayoutVsSdlTtf)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
