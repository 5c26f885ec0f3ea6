// Frame cost of the scene object model against plain loops doing the same work.
#include <benchmark/benchmark.h>

#include <coroutine>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/engine.h"

// Outside the anonymous namespace: a closed hierarchy would let the compiler prove the only
// type and inline the calls. The overrides stay calls, as a component's hooks are in the engine.
namespace bench_core {
struct PlainBase {
    virtual ~PlainBase() = default;
    virtual void onStep() = 0;
    virtual void onFrame() = 0;
    virtual void onLateFrame() = 0;
};
struct PlainWork : PlainBase {
    float acc = 0;
    [[gnu::noinline]] void onStep() override { acc += 1; }
    [[gnu::noinline]] void onFrame() override { acc += 2; }
    [[gnu::noinline]] void onLateFrame() override { acc += 3; }
};
}  // namespace bench_core

namespace {

using bench_core::PlainBase;
using bench_core::PlainWork;

struct Work : engine::Component {
    float acc = 0;
    void onStep() override { acc += 1; }
    void onFrame() override { acc += 2; }
    void onLateFrame() override { acc += 3; }
};


constexpr int kObjects = 10000;

// The honest floor: the same virtual calls on objects the compiler cannot see the type of.
// The objects come from a factory it may not look into, and each pointer is hidden before its
// call, so every call is a real indirect call as in the engine's passes.
[[gnu::noinline]] std::unique_ptr<PlainBase> makeOpaqueWork() {
    std::unique_ptr<PlainBase> made = std::make_unique<PlainWork>();
    benchmark::DoNotOptimize(made);
    return made;
}

void BM_OpaqueVirtualLoop(benchmark::State& state) {
    std::vector<std::unique_ptr<PlainBase>> items;
    for (int i = 0; i < 2 * kObjects; ++i) items.push_back(makeOpaqueWork());
    auto pass = [&](void (PlainBase::*hook)()) {
        for (auto& it : items) {
            PlainBase* p = it.get();
            benchmark::DoNotOptimize(p);
            (p->*hook)();
        }
    };
    for (auto _ : state) {
        pass(&PlainBase::onStep);
        pass(&PlainBase::onFrame);
        pass(&PlainBase::onLateFrame);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_OpaqueVirtualLoop)->Unit(benchmark::kMicrosecond);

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

// The floor of a resume: a bare coroutine that counts and suspends, resumed by its handle.
struct BareTask {
    struct promise_type {
        BareTask get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };
    std::coroutine_handle<promise_type> handle;
};

BareTask bareTicker(int& n) {
    for (;;) {
        ++n;
        co_await std::suspend_always{};
    }
}

void BM_CoroutineHandleResume(benchmark::State& state) {
    int n = 0;
    std::vector<std::coroutine_handle<>> handles;
    for (int i = 0; i < 1000; ++i) handles.push_back(bareTicker(n).handle);
    for (auto _ : state) {
        for (auto h : handles) h.resume();
        benchmark::ClobberMemory();
    }
    for (auto h : handles) h.destroy();
    benchmark::DoNotOptimize(n);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_CoroutineHandleResume);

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
    ratio("BM_EngineFrame", "BM_OpaqueVirtualLoop");
    ratio("BM_RoutineResume", "BM_StdFunctionCall");
    ratio("BM_RoutineResume", "BM_CoroutineHandleResume");
    return 0;
}
