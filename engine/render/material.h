// Materials: shared, reference-counted drawing settings (colour and main texture offset).
#pragma once

#include <memory>
#include <string>

#include "engine/core/asset.h"
#include "engine/core/math.h"

namespace engine {

/// Drawing settings shared by every renderer that holds the same material. A renderer that needs
/// its own settings asks for a private copy (see SpriteRenderer::material()).
struct Material : Asset {
    std::string name = "Sprite";
    /// Multiplies the renderer's colour.
    Color color = Color::white();
    /// Shift of the texture lookup in units of the whole texture; the texture repeats, so only the
    /// fractional part shows (0.25 slides the picture a quarter of the texture to the left).
    Vec2 mainTextureOffset;

    /// A new material.
    static std::shared_ptr<Material> create(std::string name = "Sprite");
    /// The one default sprite material every renderer starts with.
    static const std::shared_ptr<Material>& defaultSprite();
    /// A copy of this material, named "<name> (Instance)".
    std::shared_ptr<Material> clone() const;
};

}  // namespace engine
