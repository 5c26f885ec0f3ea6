#include "engine/ui/world_text.h"

#include "engine/core/scene_object.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

void WorldText::onCreate() {
    Text::onCreate();
    richText().setUiMode(false);
    if (!gameObject().getComponent<SpriteRenderer>()) gameObject().addComponent<SpriteRenderer>();
}

void WorldText::onLateFrame() { updateSprite(); }

float WorldText::unitsPerPixel() const {
    // A zero or negative density would collapse or mirror the text: read it as one pixel a unit.
    return pixelsPerUnit > 0 ? 1.0f / pixelsPerUnit : 1.0f;
}

void WorldText::updateSprite() {
    refresh();
    Rect area;
    const std::shared_ptr<Texture>& image = drawnImage(area);
    if (image.get() != shown_) {
        shown_ = image.get();
        sprite_.reset();
        if (image && area.width > 0 && area.height > 0) {
            // The pivot puts the layout's origin at the object's position.
            const Vec2 pivot{-area.x / area.width, -area.y / area.height};
            sprite_ = Sprite::create(image, Rect{0, 0, float(image->width()), float(image->height())},
                                     pivot, float(image->width()) / area.width,
                                     "Text " + gameObject().name());
        }
    }
    if (auto* renderer = gameObject().getComponent<SpriteRenderer>()) renderer->sprite = sprite_;
}

}  // namespace engine
