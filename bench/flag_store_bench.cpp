// SetVariable on a store of 500 flags (serialise, write, flush, announce) against writing and
// flushing the same JSON text straight into the settings store. Goal: at most 1.2x.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "engine/core/log.h"
#include "engine/settings/settings_store.h"
#include "game/shared/variable_list_json.h"
#include "game/state/global_variables_manager.h"
#include "game/state/register_state_types.h"
#include "tests/support/temp_data_folder.h"
#include "tests/support/test_world.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string sceneWithFlags(int count) {
    std::string vars;
    for (int i = 0; i < count; ++i) {
        if (i) vars += ",";
        vars += R"({"variableName":"Story.Flag_)" + std::to_string(i) +
                R"(","defaultValue":false,"currentValue":false})";
    }
    return R"({"objects":[{"id":1,"name":"Flags","components":[{"type":"GlobalVariablesManager",)"
           R"("SaveKey":"StoryFlags","variables":[)" +
           vars + "]}]}]}";
}

void BM_FlagStoreSetVariable(benchmark::State& state) {
    engine::Log::setStderrEnabled(false);
    test::TempDataFolder tmp;
    engine::SettingsStore settings(tmp / "settings.json");
    testing_support::TestWorld world;
    world.engine.services().provide(&settings);
    game::registerStateTypes(world.registry());
    world.loadJson(sceneWithFlags(500));
    auto* store = game::GlobalVariablesManager::Instance.get();
    if (!store) return state.SkipWithError("no store");
    // One listener, as a watching trigger would add.
    int announced = 0;
    game::GlobalVariablesManager::OnVariableChanged.addListener(
        [&](const std::string&) { ++announced; });

    // The baseline writes exactly the texts the store writes, under another key of the same store.
    const std::string flag = "Story.Flag_250";
    store->SetVariable(flag, true);
    const std::string textOn = settings.getString("StoryFlags");
    store->SetVariable(flag, false);
    const std::string textOff = settings.getString("StoryFlags");

    double storeSeconds = 0, directSeconds = 0;
    bool value = false;
    for (auto _ : state) {
        value = !value;
        // Interleaved, so both see the same disk and cache conditions.
        auto t0 = Clock::now();
        store->SetVariable(flag, value);
        auto t1 = Clock::now();
        settings.setString("Direct", value ? textOn : textOff);
        if (!settings.save()) state.SkipWithError("save failed");
        auto t2 = Clock::now();
        storeSeconds += std::chrono::duration<double>(t1 - t0).count();
        directSeconds += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    if (announced != static_cast<int>(state.iterations()) + 2)
        state.SkipWithError("missed announcements");
    double n = static_cast<double>(state.iterations());
    state.counters["store_us"] = storeSeconds / n * 1e6;
    state.counters["direct_us"] = directSeconds / n * 1e6;
    // One line: the store's figure, the direct write's and their ratio (goal <= 1.2).
    state.counters["ratio"] = directSeconds > 0 ? storeSeconds / directSeconds : 0;
}
BENCHMARK(BM_FlagStoreSetVariable)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
