/*
 * Resolves sheet and frame names to sprites through the asset cache, and puts resolved sprites on
 * an object's renderer.
 */
#include "engine/animation/sprite_frame.h"

#include "engine/core/scene_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/asset_cache.h"

namespace engine {

std::shared_ptr<Sprite> AssetSpriteCatalog::find(const SpriteFrameRef& frame) const {
    if (frame.sheet.empty() || frame.frame.empty()) return nullptr;
    std::string error;
    auto sprite = assets_.load<Sprite>(frame.sheet + "#" + frame.frame, &error);
    // A sprite can load and still carry the placeholder texture, so a non-null result alone does
    // not prove the image exists.
    if (!sprite || sprite->texture() == placeholderTexture()) return nullptr;
    return sprite;
}

void showSpriteFrame(SceneObject& object, const SpriteFrameRef& frame) {
    // An unresolved frame leaves the renderer's current sprite in place instead of blanking it.
    if (!frame.sprite) return;
    if (auto* renderer = object.getComponent<SpriteRenderer>()) renderer->sprite = frame.sprite;
}

}  // namespace engine
