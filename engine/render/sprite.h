// Sprites: a rectangle of a texture with a pivot and a pixels-per-unit scale.
#pragma once

#include <memory>
#include <string>

#include "engine/core/asset.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

/// Common pivots, normalised over the sprite's rectangle from its lower-left corner.
namespace pivots {
constexpr Vec2 center{0.5f, 0.5f};
constexpr Vec2 lowerLeft{0.0f, 0.0f};
constexpr Vec2 bottomCenter{0.5f, 0.0f};
constexpr Vec2 topLeft{0.0f, 1.0f};
}  // namespace pivots

/// An immutable rectangle of a texture. World size is the rectangle's pixel size divided by
/// pixels-per-unit; the pivot is the point that sits at the owning object's position.
class Sprite : public Asset {
public:
    /// A sprite over `rect` (texture pixels from the lower-left corner). A rectangle outside the
    /// texture, or no texture, is an error naming the sprite and gives nullptr.
    static std::shared_ptr<Sprite> create(std::shared_ptr<Texture> texture, Rect rect,
                                          Vec2 pivot = pivots::center, float pixelsPerUnit = 100.0f,
                                          std::string name = {});
    /// A sprite over the whole texture.
    static std::shared_ptr<Sprite> wholeTexture(std::shared_ptr<Texture> texture,
                                                Vec2 pivot = pivots::center,
                                                float pixelsPerUnit = 100.0f,
                                                std::string name = {});

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    const Rect& rect() const { return rect_; }
    /// Pivot normalised over the rectangle (0, 0 lower-left; 1, 1 upper-right).
    Vec2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    const std::string& name() const { return name_; }
    /// Size in world units.
    Vec2 size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
    /// The sprite's rectangle in its own space (units), the pivot at the origin.
    Rect localBounds() const;

private:
    Sprite() = default;
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    Vec2 pivot_;
    float pixelsPerUnit_ = 100.0f;
    std::string name_;
};

}  // namespace engine
