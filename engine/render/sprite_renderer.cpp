/*
 * Turns the component's fields into a SpriteDraw on request and tracks whether its material is
 * shared or private. The sorting layer is kept as an id and looked up in the project list at each
 * use, so a replaced list takes effect at the next draw.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/core/scene_object.h"
#include "engine/render/sorting_layers.h"

namespace engine {

const std::shared_ptr<Material>& SpriteRenderer::material() {
    // The private copy is stored in sharedMaterial itself; only this flag tells it from a shared
    // one.
    if (!ownsMaterial_) {
        sharedMaterial = sharedMaterial ? sharedMaterial->clone() : Material::create();
        ownsMaterial_ = true;
    }
    return sharedMaterial;
}

void SpriteRenderer::setSharedMaterial(std::shared_ptr<Material> m) {
    sharedMaterial = std::move(m);
    ownsMaterial_ = false;
}

std::string SpriteRenderer::sortingLayerName() const {
    return SortingLayers::project().nameOf(sortingLayerId);
}

void SpriteRenderer::setSortingLayerName(const std::string& name) {
    sortingLayerId = SortingLayers::project().idOf(name);
}

Rect SpriteRenderer::bounds() const {
    const Transform& t = transform();
    if (!sprite) {
        Vec3 p = t.position();
        return {p.x, p.y, 0, 0};
    }
    return spriteWorldBounds(*sprite, Affine2::fromMatrix(t.localToWorld()), flipX, flipY);
}

bool SpriteRenderer::makeDraw(SpriteDraw& out) const {
    if (!sprite || !sprite->texture()) return false;
    const Transform& t = transform();
    // A plain pointer: the draw does not keep the sprite alive.
    out.sprite = sprite.get();
    out.transform = Affine2::fromMatrix(t.localToWorld());
    Color m = sharedMaterial ? sharedMaterial->color : Color::white();
    // Alphas of 0.5 and 0.5 give 0.25; a missing material counts as white with no offset.
    out.color = {color.r * m.r, color.g * m.g, color.b * m.b, color.a * m.a};
    out.textureOffset = sharedMaterial ? sharedMaterial->mainTextureOffset : Vec2{};
    out.flipX = flipX;
    out.flipY = flipY;
    out.layerRank = SortingLayers::project().rankOf(sortingLayerId);
    out.order = sortingOrder;
    Vec3 position = t.position();
    if (spriteSortPoint == SpriteSortPoint::Pivot) {
        out.sortPoint = position;
    } else {
        // The centre comes from the flipped, transformed bounds, so an off-centre pivot does not
        // shift it; z still comes from the object.
        Vec2 c = rectCenter(spriteWorldBounds(*sprite, out.transform, flipX, flipY));
        out.sortPoint = {c.x, c.y, position.z};
    }
    out.mask = maskInteraction;
    return true;
}

void SpriteRenderer::copyFrom(const SpriteRenderer& s) {
    sprite = s.sprite;
    flipX = s.flipX;
    flipY = s.flipY;
    color = s.color;
    sharedMaterial = s.sharedMaterial;
    // Both renderers now hold the same material, even if it was the source's private copy.
    // Clearing the flag makes material() clone it first, so changes made through it here do not
    // reach the source.
    ownsMaterial_ = false;
    sortingLayerId = s.sortingLayerId;
    sortingOrder = s.sortingOrder;
    spriteSortPoint = s.spriteSortPoint;
    maskInteraction = s.maskInteraction;
}

}  // namespace engine
