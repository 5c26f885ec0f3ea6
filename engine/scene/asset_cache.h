// AssetCache: shared assets loaded once per process by content path, through loaders that the
// modules register per asset type; a loaded asset's load hook runs once.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/asset.h"

namespace engine {

/// Whether a path named by scene data or a list stays inside its folder: relative, with no
/// ".." anywhere in it.
bool isContentPath(std::string_view path);

class AssetCache {
public:
    /// Loads the asset at a content path; on failure sets `error` and returns null.
    using Loader = std::function<AssetPtr(const std::filesystem::path& file, std::string& error)>;

    explicit AssetCache(std::filesystem::path contentRoot = "content") : root_(std::move(contentRoot)) {}

    const std::filesystem::path& contentRoot() const { return root_; }
    void setContentRoot(std::filesystem::path p) { root_ = std::move(p); }

    /// Registers how assets of type T are read from files.
    template <typename T>
    void registerLoader(Loader loader) {
        loaders_[std::type_index(typeid(T))] = std::move(loader);
    }

    /// The cached asset, loading it on first use; null (error set) when it cannot be loaded.
    template <typename T>
    std::shared_ptr<T> load(const std::string& path, std::string* error = nullptr) {
        std::string err;
        AssetPtr a = loadAny(std::type_index(typeid(T)), path, err);
        if (error) *error = err;
        auto typed = std::dynamic_pointer_cast<T>(a);
        if (a && !typed && error) *error = "asset '" + path + "' is of another type";
        return typed;
    }
    AssetPtr loadAny(std::type_index type, const std::string& path, std::string& error);

    /// Adds an asset made at run time under a path, as if loaded.
    void put(const std::string& path, AssetPtr asset);
    bool isLoaded(const std::string& path) const { return cache_.count(path) != 0; }
    /// Forgets every asset (tests; a process normally keeps them all).
    void clear() { cache_.clear(); }

private:
    std::filesystem::path root_;
    std::map<std::type_index, Loader> loaders_;
    std::map<std::string, AssetPtr> cache_;
};

}  // namespace engine
