/*
 * Checks a sprite's geometry before the object exists. wholeTexture goes through create, so
 * sprites built here have a texture, a finite rectangle of positive size and a finite positive
 * scale. size() can therefore divide by the scale, and localBounds builds on that.
 */
#include "engine/render/sprite.h"

#include <cmath>

#include "engine/core/log.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::create(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot,
                                       float pixelsPerUnit, std::string name) {
    if (!texture) {
        Log::error("Sprite '{}' has no texture", name);
        return nullptr;
    }
    const float w = static_cast<float>(texture->width());
    const float h = static_cast<float>(texture->height());
    const bool finite = std::isfinite(rect.x) && std::isfinite(rect.y) &&
                        std::isfinite(rect.width) && std::isfinite(rect.height);
    // The 0.001 pixel margin absorbs float rounding at the right and upper edges; negative origins
    // get none.
    if (!finite || rect.width <= 0 || rect.height <= 0 || rect.x < 0 || rect.y < 0 ||
        rect.x + rect.width > w + 0.001f || rect.y + rect.height > h + 0.001f) {
        Log::error(
            "Sprite '{}': rectangle ({}, {}, {}, {}) lies outside its texture '{}' of {} x {}",
            name, rect.x, rect.y, rect.width, rect.height, texture->name(), texture->width(),
            texture->height());
        return nullptr;
    }
    // Written as a negation so that NaN fails too. A bad scale is replaced, whereas a bad
    // rectangle refuses the sprite.
    if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit)) {
        Log::error("Sprite '{}': pixels per unit {} is not positive; using 100", name,
                   pixelsPerUnit);
        pixelsPerUnit = 100.0f;
    }
    if (!std::isfinite(pivot.x) || !std::isfinite(pivot.y)) pivot = pivots::center;
    auto sprite = std::shared_ptr<Sprite>(new Sprite());
    sprite->texture_ = std::move(texture);
    sprite->rect_ = rect;
    sprite->pivot_ = pivot;
    sprite->pixelsPerUnit_ = pixelsPerUnit;
    sprite->name_ = std::move(name);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::wholeTexture(std::shared_ptr<Texture> texture, Vec2 pivot,
                                             float pixelsPerUnit, std::string name) {
    // Leaves the error message to create and avoids reading the size of a null texture.
    if (!texture) return create(nullptr, {}, pivot, pixelsPerUnit, std::move(name));
    Rect all{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return create(std::move(texture), all, pivot, pixelsPerUnit, std::move(name));
}

Rect Sprite::localBounds() const {
    Vec2 s = size();
    // 200 x 100 pixels at 100 per unit with a centred pivot give {-1, -0.5, 2, 1}.
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

}  // namespace engine
