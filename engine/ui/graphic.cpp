/*
 * Gives each graphic a RectBox, created with the component or on demand, and supplies the single
 * white texture that lets plain coloured quads be drawn like textured ones.
 */
#include "engine/ui/graphic.h"

#include "engine/core/scene_object.h"
#include "engine/ui/rect_box.h"

namespace engine {

RectBox& Graphic::box() const {
    auto* b = gameObject().getComponent<RectBox>();
    if (!b) b = gameObject().addComponent<RectBox>();
    return *b;
}

void Graphic::onCreate() { box(); }

const std::shared_ptr<Texture>& whiteTexture() {
    // Built on the first call and then shared by every caller.
    static std::shared_ptr<Texture> texture = [] {
        auto t = Texture::create(1, 1, TextureFormat::Rgba32, "UI white");
        t->fill(Color::white());
        t->apply();
        return t;
    }();
    return texture;
}

}  // namespace engine
