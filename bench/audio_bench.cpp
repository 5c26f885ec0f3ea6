// Audio: 32 sources mixed for 10 s against a plain loop summing the same buffers (at pitch 1) or
// resampling them with the same linear interpolation (pitched), and the cost
// of one 256-bin Blackman spectrum against the bare KissFFT transform of the same size.
#include <benchmark/benchmark.h>
#include <kiss_fftr.h>

#include <chrono>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_player.h"
#include "engine/audio/mixer.h"
#include "engine/audio/null_audio_device.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRate = 48000;
constexpr int kSources = 32;
constexpr int kSeconds = 10;
constexpr int kChunk = 1024;  // what the SDL device asks for per callback

// 32 distinct stereo clips of 10 s each, made once.
const std::vector<engine::ClipPtr>& clips() {
    static const std::vector<engine::ClipPtr> made = [] {
        std::vector<engine::ClipPtr> out;
        for (int i = 0; i < kSources; ++i) {
            std::vector<float> s(size_t(kRate) * kSeconds * 2);
            for (size_t n = 0; n < s.size() / 2; ++n) {
                float v = 0.02f * std::sin(0.01f * float(i + 1) * float(n % 100000));
                s[2 * n] = v;
                s[2 * n + 1] = -v;
            }
            out.push_back(engine::AudioClip::fromSamples("bench", 2, kRate, std::move(s)));
        }
        return out;
    }();
    return made;
}

double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

void mixWithMixer(std::vector<float>& out, float pitch) {
    engine::Mixer mixer(kRate);
    mixer.addGroup("Effects", "Master", -3.0f);
    std::vector<engine::AudioPlayer> players;
    players.reserve(kSources);
    for (int i = 0; i < kSources; ++i) {
        players.emplace_back(mixer);
        players.back().setClip(clips()[size_t(i)]);
        players.back().setVolume(0.5f);
        players.back().setPitch(pitch);
        players.back().setLoop(true);
        if (i % 2) players.back().setOutputGroup("Effects");
        players.back().play();
    }
    for (int done = 0; done < kRate * kSeconds; done += kChunk) mixer.mix(out.data(), kChunk);
}

void plainSum(std::vector<float>& out) {
    for (int done = 0; done < kRate * kSeconds; done += kChunk) {
        std::fill(out.begin(), out.end(), 0.0f);
        for (const auto& clip : clips()) {
            const float* in = clip->data().data() + size_t(done) * 2;
            for (size_t k = 0; k < out.size(); ++k) out[k] += in[k];
        }
        benchmark::DoNotOptimize(out.data());
    }
}

// The pitched floor: each looping stereo clip read at `pitch` with linear interpolation between
// neighbouring frames (position in 32.32 fixed point), scaled by the same gain as the mixer's
// (volume 0.5, every other source through a -3 dB group), then clipped like the mixer's output.
void plainResample(std::vector<float>& out, float pitch) {
    const float groupGain = std::pow(10.0f, -3.0f / 20.0f);
    const uint64_t step = uint64_t(std::llround(double(pitch) * 4294967296.0));
    std::vector<uint64_t> positions(clips().size(), 0);
    for (int done = 0; done < kRate * kSeconds; done += kChunk) {
        std::fill(out.begin(), out.end(), 0.0f);
        for (size_t c = 0; c < clips().size(); ++c) {
            const float* in = clips()[c]->data().data();
            const uint64_t length = uint64_t(clips()[c]->samples()) << 32;
            const uint64_t last = length - (uint64_t(1) << 32);
            const float gain = 0.5f * (c % 2 ? groupGain : 1.0f);
            uint64_t pos = positions[c];
            for (int k = 0; k < kChunk; ++k) {
                const float* a = in + (pos >> 32) * 2;
                const float* b = pos < last ? a + 2 : in;  // the last frame leads to the first
                const float f = float(uint32_t(pos)) * (1.0f / 4294967296.0f);
                out[2 * k] += gain * (a[0] + (b[0] - a[0]) * f);
                out[2 * k + 1] += gain * (a[1] + (b[1] - a[1]) * f);
                pos += step;
                if (pos >= length) pos -= length;
            }
            positions[c] = pos;
        }
        for (float& v : out) v = std::clamp(v, -1.0f, 1.0f);
        benchmark::DoNotOptimize(out.data());
    }
}

// The project's figure is the mixer's time; the baseline runs in the same iteration.
template <typename Baseline>
void mixVersus(benchmark::State& state, float pitch, const char* baselineCounter, Baseline baseline) {
    std::vector<float> out(size_t(kChunk) * 2);
    clips();
    double mixerTotal = 0, baselineTotal = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        mixWithMixer(out, pitch);
        benchmark::DoNotOptimize(out.data());
        auto t1 = Clock::now();
        baseline(out);
        auto t2 = Clock::now();
        mixerTotal += seconds(t1 - t0);
        baselineTotal += seconds(t2 - t1);
        state.SetIterationTime(seconds(t1 - t0));
    }
    const double n = double(state.iterations());
    state.counters["mixer_ms"] = 1e3 * mixerTotal / n;
    state.counters[baselineCounter] = 1e3 * baselineTotal / n;
    state.counters["ratio"] = mixerTotal / baselineTotal;
}

void BM_Mix32SourcesFor10s(benchmark::State& state) {
    mixVersus(state, 1.0f, "plain_sum_ms", plainSum);
}
void BM_Mix32SourcesFor10sPitched(benchmark::State& state) {
    constexpr float kPitch = 1.1f;
    mixVersus(state, kPitch, "plain_resample_ms",
              [](std::vector<float>& out) { plainResample(out, kPitch); });
}

void BM_Spectrum256Blackman(benchmark::State& state) {
    constexpr int kBins = 256;
    constexpr int kCalls = 100;  // per iteration, so the clock reads stay negligible
    engine::Mixer mixer(kRate);
    engine::NullAudioDevice device(mixer);
    engine::AudioPlayer music(mixer);
    music.setClip(clips()[0]);
    music.setLoop(true);
    music.play();
    std::vector<float> bins(kBins);
    music.spectrum(bins, 0, engine::FftWindow::Blackman);
    device.advance(0.1);

    kiss_fftr_cfg cfg = kiss_fftr_alloc(2 * kBins, 0, nullptr, nullptr);
    std::vector<float> time(2 * kBins, 0.01f);
    std::vector<kiss_fft_cpx> freq(kBins + 1);
    double spectrumTotal = 0, fftTotal = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        for (int i = 0; i < kCalls; ++i) music.spectrum(bins, 0, engine::FftWindow::Blackman);
        benchmark::DoNotOptimize(bins.data());
        auto t1 = Clock::now();
        for (int i = 0; i < kCalls; ++i) kiss_fftr(cfg, time.data(), freq.data());
        benchmark::DoNotOptimize(freq.data());
        auto t2 = Clock::now();
        spectrumTotal += seconds(t1 - t0);
        fftTotal += seconds(t2 - t1);
        state.SetIterationTime(seconds(t1 - t0));
    }
    kiss_fftr_free(cfg);
    const double calls = double(state.iterations()) * kCalls;
    state.counters["spectrum_us_per_call"] = 1e6 * spectrumTotal / calls;
    state.counters["bare_fft_us_per_call"] = 1e6 * fftTotal / calls;
    state.counters["ratio"] = spectrumTotal / fftTotal;
}

}  // namespace

BENCHMARK(BM_Mix32SourcesFor10s)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mix32SourcesFor10sPitched)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Spectrum256Blackman)->UseManualTime()->Unit(benchmark::kMicrosecond);  // per 100 calls
BENCHMARK_MAIN();
