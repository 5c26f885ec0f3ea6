// WorldText: a rich text drawn in the world, among the sprites, instead of on a canvas.
#pragma once

#include <memory>

#include "engine/ui/text.h"

namespace engine {

class Sprite;

/// A `Text` standing in the world: its rich text is not in UI mode, its rectangle (the
/// object's RectBox, in world units) is the layout box, and `pixelsPerUnit` font pixels make
/// one world unit. It draws through the SpriteRenderer on its object (added with it), so it
/// sorts like any sprite; the UI draws and hits only texts under a canvas. The text is brought
/// up to date once per frame after the late frame hooks (or by `refresh()`).
class WorldText : public Text {
public:
    float pixelsPerUnit = 100;

    void onCreate() override;
    void onLateFrame() override;
    /// The sprite showing the text as last drawn (null while it takes no room).
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    /// Refreshes the text and hands its picture to the SpriteRenderer.
    void updateSprite();

protected:
    float unitsPerPixel() const override;

private:
    std::shared_ptr<Sprite> sprite_;
    const Texture* shown_ = nullptr;
};

}  // namespace engine
