// Frame cost of the scene object model against plain loops doing the same work.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/engine.h"

namespace {

struct Work : engine::Component {
    float acc = 0;
    void onStep() override { acc += 1; }
    void onFrame() override { acc += 2; }
    void onLateFrame() override { acc += 3; }
};

struct PlainBase {
    virtual ~PlainBase() = default;
    virtual void onStep() = 0;
    virtual void onFrame() = 0;
    virtual void onLateFrame() = 0;
};
struct PlainWork : PlainBase {
    float acc = 0;
    void onStep() override { acc += 1; }
    void onFrame() override { acc += 2; }
    void onLateFrame() override { acc += 3; }
};

constexpr int kObjects = 10000;

void BM_EngineFrame(benchmark::State& state) {
    engine::Engine e;
    e.setScene(e.makeScene("Bench"));
    for (int i = 0; i < kObjects; ++i) {
        auto& o = e.scene()->createObject("O");
        o.addComponent<Work>();
        o.addComponent<Work>();
    }
    e.runFrame(0.02f);
    for (auto _ : state) e.runFrame(0.02f);
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

void BM_PlainVirtualLoop(benchmark::State& state) {
    std::vector<std::unique_ptr<PlainBase>> items;
    for (int i = 0; i < 2 * kObjects; ++i) items.push_back(std::make_unique<PlainWork>());
    for (auto _ : state) {
        for (auto& it : items) it->onStep();
        for (auto& it : items) it->onFrame();
        for (auto& it : items) it->onLateFrame();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainVirtualLoop)->Unit(benchmark::kMicrosecond);

engine::Routine ticker(int& n) {
    for (;;) {
        ++n;
        co_await engine::nextFrame();
    }
}

void BM_RoutineResume(benchmark::State& state) {
    engine::Engine e;
    e.setScene(e.makeScene("Bench"));
    int n = 0;
    auto& o = e.scene()->createObject("R");
    auto* c = o.addComponent<Work>();
    for (int i = 0; i < 1000; ++i) c->startRoutine(ticker(n));
    for (auto _ : state) e.scene()->resumeFramePass(), ++e.time().frameCount;
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_RoutineResume);

void BM_StdFunctionCall(benchmark::State& state) {
    int n = 0;
    std::vector<std::function<void()>> fns(1000, [&n] { ++n; });
    for (auto _ : state) {
        for (auto& f : fns) f();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_StdFunctionCall);

}  // namespace

// Prints each pair's ratio after the runs.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    struct Collect : benchmark::ConsoleReporter {
        std::map<std::string, double> ns;
        void ReportRuns(const std::vector<Run>& runs) override {
            for (auto& r : runs) ns[r.benchmark_name()] = r.GetAdjustedRealTime();
            ConsoleReporter::ReportRuns(runs);
        }
    } reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto ratio = [&](const char* a, const char* b) {
        if (reporter.ns.count(a) && reporter.ns.count(b) && reporter.ns[b] > 0)
            std::printf("ratio %s / %s = %.2f\n", a, b, reporter.ns[a] / reporter.ns[b]);
    };
    ratio("BM_EngineFrame", "BM_PlainVirtualLoop");
    ratio("BM_RoutineResume", "BM_StdFunctionCall");
    return 0;
}
