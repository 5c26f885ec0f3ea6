// Sprite libraries: sprites by category and label (an asset plus per-object overrides), the
// resolver that puts the chosen one on its object's renderer, and the library asset format.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/asset_reader.h"
#include "engine/animation/sprite_frame.h"
#include "engine/core/asset.h"
#include "engine/core/component.h"

namespace engine {

struct SpriteLibraryEntry {
    std::string label;
    SpriteFrameRef sprite;
};

struct SpriteCategory {
    std::string name;
    std::vector<SpriteLibraryEntry> entries;
};

/// Categories of labelled sprites, in authored order.
class SpriteLibraryAsset : public Asset {
public:
    std::vector<SpriteCategory> categories;
    /// The sprite under `category` / `label`, or null.
    const SpriteFrameRef* find(std::string_view category, std::string_view label) const;
};

/// Parses a library from `text` ({"sheet": ..., "categories": {"Body": {"Front": "frame"}}});
/// `file` names the asset in errors; with a catalog, a sprite that does not exist is an error.
AssetLoad<SpriteLibraryAsset> parseSpriteLibraryAsset(const std::string& text,
                                                      const std::string& file,
                                                      const SpriteCatalog* sprites);
AssetLoad<SpriteLibraryAsset> loadSpriteLibraryAsset(const std::string& path,
                                                     const SpriteCatalog* sprites);

/// The library an object's resolvers (on it or below it) pick their sprites from.
class SpriteLibrary : public Component {
public:
    void setAsset(std::shared_ptr<const SpriteLibraryAsset> asset);
    const std::shared_ptr<const SpriteLibraryAsset>& asset() const { return asset_; }

    /// The sprite under `category` / `label`: an override first, then the asset; or null.
    const SpriteFrameRef* sprite(std::string_view category, std::string_view label) const;
    /// Adds or replaces an entry of this library alone (the asset is shared and unchanged).
    void addOverride(const SpriteFrameRef& sprite, const std::string& category,
                     const std::string& label);
    void removeOverride(std::string_view category, std::string_view label);
    /// Category names of the asset and the overrides, each once, in order.
    std::vector<std::string> categoryNames() const;
    std::vector<std::string> labelNames(std::string_view category) const;
    /// Copies every entry of `source` (its asset's and its overrides) into this library as
    /// overrides, so this library shows what the source shows.
    void copyFrom(const SpriteLibrary& source);
    /// Changes whenever what the library resolves to may have changed.
    uint64_t version() const { return version_; }

private:
    std::shared_ptr<const SpriteLibraryAsset> asset_;
    std::vector<SpriteCategory> overrides_;
    uint64_t version_ = 1;
};

/// Picks its object's sprite from the nearest SpriteLibrary on the object or above it by
/// category and label. The choice is applied in the frame's animation phase after the
/// controllers, whenever it or the library changed, or at once by resolve().
class SpriteResolver : public Component {
public:
    void setCategoryAndLabel(std::string category, std::string label);
    const std::string& category() const { return category_; }
    const std::string& label() const { return label_; }

    /// The sprite the choice resolves to now, or null (no library or no such entry).
    const SpriteFrameRef* resolvedSprite() const;
    /// Puts the chosen sprite on the object's SpriteRenderer now; false when there is nothing
    /// to apply (logged once per choice).
    bool resolve();
    /// Applies when the choice or the library changed since the last application.
    void refresh();

    void onEnable() override;
    void onDisable() override;

private:
    std::string category_;
    std::string label_;
    bool dirty_ = true;
    uint64_t appliedLibrary_ = 0;  // instance id (never reused), 0: none
    uint64_t appliedVersion_ = 0;
    std::set<std::string> warned_;
};

}  // namespace engine
