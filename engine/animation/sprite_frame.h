// Sprite frames named by sheet path and frame name, with the sprite they resolve to, and the
// catalog that resolves them while assets load.
#pragma once

#include <memory>
#include <string>

#include "engine/render/sprite.h"

namespace engine {

class AssetCache;
class SceneObject;

/// A sprite of a sheet: the sheet's content path ("sprites/hero.png"), the frame's name in it,
/// and the sprite itself once resolved (null when loaded without a catalog).
struct SpriteFrameRef {
    std::string sheet;
    std::string frame;
    std::shared_ptr<Sprite> sprite;
    bool sameFrame(const SpriteFrameRef& o) const { return sheet == o.sheet && frame == o.frame; }
};

/// Finds sprites by sheet and frame; asset loading uses it to resolve frames and to reject
/// frames that name nothing.
class SpriteCatalog {
public:
    virtual ~SpriteCatalog() = default;
    /// The sprite `frame.frame` of the sheet `frame.sheet`, or null when there is none.
    virtual std::shared_ptr<Sprite> find(const SpriteFrameRef& frame) const = 0;
};

/// Sprites from the asset cache's sheets ("sheet#frame"); a sheet whose image is missing has
/// no sprites here (the renderer would draw its placeholder).
class AssetSpriteCatalog : public SpriteCatalog {
public:
    explicit AssetSpriteCatalog(AssetCache& assets) : assets_(assets) {}
    std::shared_ptr<Sprite> find(const SpriteFrameRef& frame) const override;

private:
    AssetCache& assets_;
};

/// Shows `frame` on the object's SpriteRenderer (if it has one and the frame is resolved).
void showSpriteFrame(SceneObject& object, const SpriteFrameRef& frame);

}  // namespace engine
