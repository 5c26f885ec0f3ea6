// SettingsStore set plus save() of 50 keys against writing, flushing and renaming the same bytes
// by hand. Goal: at most 1.2x.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/settings/data_folder.h"
#include "engine/settings/settings_store.h"
#include "tests/support/temp_data_folder.h"

namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/// 50 keys of the kinds the game stores: object states, player settings, slot pictures.
void setFiftyKeys(engine::SettingsStore& store, int round) {
    for (int i = 0; i < 20; ++i) store.setInt("Object_" + std::to_string(i), (i + round) & 1);
    for (int i = 0; i < 15; ++i) store.setFloat("Setting_" + std::to_string(i), 0.05f * i + round);
    for (int i = 0; i < 15; ++i)
        store.setString("BenchImage_Slot" + std::to_string(i),
                        "GameSlotButton" + std::to_string(i));
}

/// The same durable replace, written out by hand with stdio.
bool writeByHand(const fs::path& path, const std::string& bytes) {
    fs::path temp = path;
    temp += ".tmp";
    FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = std::fflush(f) == 0 && ok;
    ok = ::fsync(fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    return ok && std::rename(temp.c_str(), path.c_str()) == 0;
}

void BM_SettingsStoreSave(benchmark::State& state) {
    test::TempDataFolder tmp;
    engine::SettingsStore store(tmp / "settings.json");
    setFiftyKeys(store, 0);
    store.save();
    const std::string bytes = *engine::readFile(tmp / "settings.json");
    const fs::path handFile = tmp / "by_hand.json";

    double storeSeconds = 0, handSeconds = 0;
    int round = 0;
    for (auto _ : state) {
        // Interleaved, so both see the same disk and cache conditions.
        auto t0 = Clock::now();
        setFiftyKeys(store, ++round);
        if (!store.save()) state.SkipWithError("save failed");
        auto t1 = Clock::now();
        if (!writeByHand(handFile, bytes)) state.SkipWithError("write by hand failed");
        auto t2 = Clock::now();
        storeSeconds += std::chrono::duration<double>(t1 - t0).count();
        handSeconds += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    double n = static_cast<double>(state.iterations());
    state.counters["store_us"] = storeSeconds / n * 1e6;
    state.counters["by_hand_us"] = handSeconds / n * 1e6;
    // One line: the store's figure, the hand-written baseline and their ratio (goal <= 1.2).
    state.counters["ratio"] = handSeconds > 0 ? storeSeconds / handSeconds : 0;
}
BENCHMARK(BM_SettingsStoreSave)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
