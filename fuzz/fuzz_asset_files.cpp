// Arbitrary bytes as each JSON asset file of the content folder: a mixer layout, a material and
// a record. Each is loaded by a fresh cache, as a scene would ask for it.
#include <filesystem>

#include "engine/audio/audio_registration.h"
#include "engine/audio/mixer.h"
#include "engine/audio/mixer_asset.h"
#include "engine/render/material.h"
#include "engine/render/render_registration.h"
#include "engine/scene/asset_cache.h"
#include "engine/settings/data_folder.h"
#include "fuzz/fuzz_input.h"
#include "game/player/register_player_types.h"
#include "game/shared/vector_value.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    namespace fs = std::filesystem;
    static const fs::path folder = fs::temp_directory_path() / "adventure-fuzz-assets";
    fs::create_directories(folder);
    for (const char* name : {"x_mixer.json", "x.mat.json", "x.record.json"})
        engine::writeFileAtomic(folder / name, fuzz::text(data, size));
    engine::Mixer mixer;
    engine::AssetCache assets(folder);
    engine::registerAudioAssets(assets, mixer);
    engine::registerRenderAssetLoaders(assets);
    game::registerPlayerAssetLoaders(assets);
    std::string error;
    (void)assets.load<engine::MixerAsset>("x_mixer.json", &error);
    (void)assets.load<engine::Material>("x.mat.json", &error);
    (void)assets.load<game::VectorValue>("x.record.json", &error);
    return 0;
}
