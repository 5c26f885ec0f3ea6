// VectorValue: the shared start-position record that the menu writes and the player controller
// reads, one asset for every scene that refers to it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/asset.h"
#include "engine/core/math.h"

namespace engine {
class AssetCache;
}

namespace game {

/// Loaded once per process through the asset cache; both scenes of a load hold the same record,
/// so what the menu writes into `initialValue` is what the game scene reads.
class VectorValue : public engine::Asset {
public:
    /// The hero's start position in the next scene.
    engine::Vec2 initialValue;
    /// The authored value; `initialValue` takes it whenever the record is loaded.
    engine::Vec2 defaultValue;

    /// Loading the record resets the start position to its authored value.
    void onAssetLoaded() override { initialValue = defaultValue; }
};

/// Reads a record file: {"initialValue": [x, y], "defaultValue": [x, y]} (both optional, zero
/// when absent). Null with `error` naming the file and the member when the file is bad.
std::shared_ptr<VectorValue> loadVectorValue(const std::filesystem::path& file, std::string& error);

/// Lets `assets` load VectorValue records (scene fields of that type name a content path).
void registerVectorValueLoader(engine::AssetCache& assets);

}  // namespace game
