// SpriteRenderer: draws a sprite at its object's transform, with colour, material and sorting.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace engine {

/// The sprite drawing component. Its own `enabled` flag hides it; the fields are read every frame.
class SpriteRenderer : public Component {
public:
    std::shared_ptr<Sprite> sprite;
    bool flipX = false;
    bool flipY = false;
    /// Multiplies the sprite; the stored alpha is not clamped (drawing clamps it).
    Color color = Color::white();
    /// The material this renderer draws with, shared with every renderer holding it.
    std::shared_ptr<Material> sharedMaterial = Material::defaultSprite();
    /// Id of the sorting layer (see SortingLayers); unknown ids draw as "Default".
    int sortingLayerId = 0;
    int sortingOrder = 0;
    SpriteSortPoint spriteSortPoint = SpriteSortPoint::Center;
    MaskInteraction maskInteraction = MaskInteraction::None;

    /// This renderer's own material: the first call replaces the shared one by a private copy,
    /// later calls return that copy.
    const std::shared_ptr<Material>& material();
    /// Replaces the material; a later material() copies this one.
    void setSharedMaterial(std::shared_ptr<Material> m);

    /// The sorting layer's name ("Default" for an unknown id).
    std::string sortingLayerName() const;
    /// Sets the sorting layer by name; an unknown name is a warning and selects "Default".
    void setSortingLayerName(const std::string& name);

    /// World-space bounds of the drawn sprite (a point at the position without a sprite).
    Rect bounds() const;
    /// The draw for this frame; false when there is nothing to draw.
    bool makeDraw(SpriteDraw& out) const;

    /// Copies sprite, flips, colour, material, sorting, sort point and mask interaction from
    /// another renderer (sprite copies use it).
    void copyFrom(const SpriteRenderer& source);

private:
    bool ownsMaterial_ = false;
};

}  // namespace engine
