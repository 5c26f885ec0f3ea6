// Arbitrary bytes as the data folder's settings file: read (or kept aside as corrupt), then
// written back.
#include <filesystem>

#include "engine/settings/data_folder.h"
#include "engine/settings/settings_store.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    namespace fs = std::filesystem;
    static const fs::path folder = fs::temp_directory_path() / "adventure-fuzz-settings";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path file = folder / engine::SettingsStore::kFileName;
    engine::writeFileAtomic(file, fuzz::text(data, size));
    engine::SettingsStore store(file);
    store.setInt("Fuzz", 1);
    store.save();
    return 0;
}
