// Two scenes timed in turn in every benchmark iteration, so both see the same machine
// conditions; reports each one's cost per frame and their ratio.
#pragma once

#include <benchmark/benchmark.h>

#include <string>

namespace bench_support {

/// `measured` and `baseline` each have `double runOneSecond()` playing `frames` frames and
/// returning the seconds it took. The iteration time is the measured scene's; the counters
/// are "<measuredName>_frame_us", "<baselineName>_frame_us" and "ratio".
template <typename Measured, typename Baseline>
void timeInterleaved(benchmark::State& state, Measured& measured, Baseline& baseline, int frames,
                     const std::string& measuredName, const std::string& baselineName) {
    double measuredSeconds = 0, baselineSeconds = 0;
    for (auto _ : state) {
        double m = measured.runOneSecond();
        baselineSeconds += baseline.runOneSecond();
        measuredSeconds += m;
        state.SetIterationTime(m);
    }
    double total = static_cast<double>(state.iterations()) * frames;
    state.counters[measuredName + "_frame_us"] = measuredSeconds / total * 1e6;
    state.counters[baselineName + "_frame_us"] = baselineSeconds / total * 1e6;
    state.counters["ratio"] = baselineSeconds > 0 ? measuredSeconds / baselineSeconds : 0;
}

}  // namespace bench_support
