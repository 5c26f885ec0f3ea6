// Dialogue layer costs: a registered game function called from a Lua condition against a bare
// Lua C function doing the same work, and the conditions of a 100-entry conversation per entry.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <lua.hpp>
#include <memory>
#include <string>
#include <unordered_map>

#include "dialogue/runtime.h"
#include "engine/core/log.h"

namespace {

using Clock = std::chrono::steady_clock;

// The work both functions do: look a story flag up by name.
std::unordered_map<std::string, bool>& flags() {
    static std::unordered_map<std::string, bool> f{{"MetPelk", true}, {"DoorOpen", false}};
    return f;
}

bool lookUp(std::string_view name) {
    auto it = flags().find(std::string(name));
    return it != flags().end() && it->second;
}

// The baseline: a bare Lua C function.
int bareCondition(lua_State* L) {
    size_t len = 0;
    const char* name = luaL_checklstring(L, 1, &len);
    lua_pushboolean(L, lookUp(std::string_view(name, len)));
    return 1;
}

// A view that shows nothing, so the measurement is the conversation's own work.
class SilentView : public dialogue::DialogueView {
public:
    void showLine(const dialogue::Line&) override {}
    void showResponses(const dialogue::Line*, const std::vector<dialogue::Response>&,
                       dialogue::ChooseResponse) override {}
};

double nanosPerCall(Clock::duration d, int64_t calls) {
    return std::chrono::duration<double, std::nano>(d).count() / static_cast<double>(calls);
}

void BM_GameFunctionFromCondition(benchmark::State& state) {
    engine::Log::setStderrEnabled(false);
    dialogue::Runtime runtime;
    auto owner = std::make_shared<int>(0);  // a component's liveness token
    runtime.registerFunction("GlobalVarCondition",
                             dialogue::Owner(std::weak_ptr<const void>(owner)),
                             [](std::string_view name) { return lookUp(name); });
    runtime.lua().registerCFunction("BareCondition", &bareCondition);
    auto& lua = runtime.lua();
    const std::string game = "GlobalVarCondition(\"MetPelk\")";
    const std::string bare = "BareCondition(\"MetPelk\")";
    constexpr int kBatch = 1000;
    Clock::duration gameTime{}, bareTime{};
    int64_t calls = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        for (int i = 0; i < kBatch; ++i)
            benchmark::DoNotOptimize(lua.evaluateCondition(game).value);
        auto t1 = Clock::now();
        for (int i = 0; i < kBatch; ++i)
            benchmark::DoNotOptimize(lua.evaluateCondition(bare).value);
        auto t2 = Clock::now();
        gameTime += t1 - t0;
        bareTime += t2 - t1;
        calls += kBatch;
    }
    double g = nanosPerCall(gameTime, calls), b = nanosPerCall(bareTime, calls);
    state.counters["game_ns"] = g;
    state.counters["bare_ns"] = b;
    state.counters["ratio"] = g / b;
}
BENCHMARK(BM_GameFunctionFromCondition)->Unit(benchmark::kMicrosecond);

// A conversation whose first entry links to 100 entries; only the last one's condition holds,
// so every start evaluates all 100 conditions before it shows a line.
std::string hundredEntryDatabase() {
    std::string entries = R"({"id": 0, "links": [)";
    for (int i = 1; i <= 100; ++i) entries += (i > 1 ? ", " : "") + std::to_string(i);
    entries += "]}";
    for (int i = 1; i <= 100; ++i)
        entries += fmt::format(
            R"js(, {{"id": {0}, "actor": "Pelk", "text": "Line {0}",
                 "condition": "Variable[\"Pelk.Money\"] >= {1} and GlobalVarCondition(\"MetPelk\")"}})js",
            i, 101 - i);
    return fmt::format(R"({{"actors": [{{"name": "Hero", "player": true}}, {{"name": "Pelk"}}],
        "variables": [{{"name": "Pelk.Money", "type": "number", "value": 1}}],
        "conversations": [{{"title": "Big", "actor": "Hero", "conversant": "Pelk",
                            "entries": [{}]}}]}})",
                       entries);
}

void BM_HundredEntryConditions(benchmark::State& state) {
    engine::Log::setStderrEnabled(false);
    dialogue::Runtime runtime;
    if (!runtime.loadDatabaseText(hundredEntryDatabase(), "bench.json")) {
        state.SkipWithError("the benchmark database did not load");
        return;
    }
    runtime.registerFunction("GlobalVarCondition", dialogue::Owner(),
                             [](std::string_view name) { return lookUp(name); });
    SilentView view;
    runtime.setView(&view);
    const auto* conv = runtime.database().conversation("Big");
    Clock::duration walkTime{}, bareTime{};
    int64_t entries = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        runtime.startConversation("Big");
        auto t1 = Clock::now();
        if (runtime.activeEntry() != 100) state.SkipWithError("the wrong entry was chosen");
        runtime.stopConversation();
        // Baseline: the same 100 conditions evaluated directly, outside any conversation.
        auto t2 = Clock::now();
        for (size_t i = 1; i < conv->entries.size(); ++i)
            benchmark::DoNotOptimize(
                runtime.lua().evaluateCondition(conv->entries[i].condition).value);
        auto t3 = Clock::now();
        walkTime += t1 - t0;
        bareTime += t3 - t2;
        entries += 100;
    }
    double w = nanosPerCall(walkTime, entries), b = nanosPerCall(bareTime, entries);
    state.counters["per_entry_ns"] = w;
    state.counters["bare_condition_ns"] = b;
    state.counters["ratio"] = w / b;
}
BENCHMARK(BM_HundredEntryConditions)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
