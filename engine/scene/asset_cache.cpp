/*
 * Loads assets through per-type loaders and shares them by path; failures are not cached, so a
 * later call tries again.
 */
#include "engine/scene/asset_cache.h"

namespace engine {

bool isContentPath(std::string_view path) {
    // Matches any two adjacent dots, so "a..b.png" is refused as well; an empty path passes.
    return path.find("..") == std::string_view::npos && (path.empty() || path[0] != '/');
}

AssetPtr AssetCache::loadAny(std::type_index type, const std::string& path, std::string& error) {
    if (auto it = cache_.find(path); it != cache_.end()) return it->second;
    auto loader = loaders_.find(type);
    if (loader == loaders_.end()) {
        error = "no loader for the type of asset '" + path + "'";
        return nullptr;
    }
    if (!isContentPath(path)) {
        error = "asset path '" + path + "' leaves the content folder";
        return nullptr;
    }
    AssetPtr a = loader->second(root_ / path, error);
    if (!a) {
        if (error.empty()) error = "cannot load asset '" + path + "'";
        return nullptr;
    }
    a->setAssetPath(path);
    // Stored before the hook runs, so a hook asking for the same path gets this asset instead of
    // loading it again.
    cache_[path] = a;
    a->onAssetLoaded();
    return a;
}

void AssetCache::put(const std::string& path, AssetPtr asset) {
    asset->setAssetPath(path);
    cache_[path] = std::move(asset);
}

}  // namespace engine
