// Base of shared assets (records, clips, sprites, controllers) loaded once per process.
#pragma once

#include <memory>
#include <string>

namespace engine {

class Asset {
public:
    virtual ~Asset() = default;
    /// The content path the asset was loaded from ("" for one made at run time).
    const std::string& assetPath() const { return assetPath_; }
    void setAssetPath(std::string p) { assetPath_ = std::move(p); }
    /// Runs once, right after the asset was first loaded from its file.
    virtual void onAssetLoaded() {}

private:
    std::string assetPath_;
};

using AssetPtr = std::shared_ptr<Asset>;

}  // namespace engine
