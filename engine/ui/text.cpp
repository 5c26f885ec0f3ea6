/*
 * Lays out rich text for a rectangle and draws it as one textured quad. buildQuads first refreshes
 * the layout from the public fields, then asks for the drawn image, which is remade only when the
 * rich text's rebuild count has moved on. The pixels are copied from an SDL surface into a texture
 * that is kept between calls.
 */
#include "engine/ui/text.h"

#include <SDL2/SDL.h>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/text/font_library.h"
#include "engine/text/text_image.h"
#include "engine/ui/rect_box.h"

namespace engine {

// Built on first use and shared by every caller.
FontLibrary& uiFontLibrary() {
    static FontLibrary library;
    return library;
}

void Text::onCreate() {
    Graphic::onCreate();
    rich_.setUiMode(true);
}

bool Text::refresh() {
    // Starts from the current settings, so those not overwritten below keep their values.
    TextSettings s = rich_.settings();
    FontLibrary& fonts = uiFontLibrary();
    FontFamily* family = fontName.empty() ? fonts.defaultFamily() : fonts.family(fontName);
    if (!family) {
        // Reported only while no font has been set, so repeated refreshes stay quiet once a
        // fallback family is in place.
        if (!fontName.empty() && s.font == nullptr)
            Log::error("Text '{}': no font family named '{}'", gameObject().name(), fontName);
        family = fonts.defaultFamily();
    }
    s.font = family;
    s.fontSize = fontSize;
    s.color = color;
    s.alignment = alignment;
    s.verticalAlignment = verticalAlignment;
    s.wrap = wrap;
    s.overflow = overflow;
    s.box = box().rect();
    s.unitsPerPixel = unitsPerPixel();
    rich_.setSettings(s);
    rich_.setText(text);
    return rich_.update();
}

const std::shared_ptr<Texture>& Text::drawnImage(Rect& area) {
    if (imageBuild_ != rich_.rebuildCount()) {
        // Stored before drawing, so a text that yields no surface is not drawn again until the
        // next rebuild.
        imageBuild_ = rich_.rebuildCount();
        image_.reset();
        TextImage drawn = renderTextImage(rich_.layout());
        if (drawn.surface) {
            SDL_Surface* surface = drawn.surface.get();
            auto texture = Texture::create(surface->w, surface->h, TextureFormat::Rgba32,
                                           "Text " + gameObject().name());
            Image& pixels = texture->mutableImage();
            SDL_LockSurface(surface);
            for (int y = 0; y < surface->h; ++y) {
                // Rows are stepped by pitch, in bytes, because a surface row may be padded beyond
                // its width.
                auto* row = reinterpret_cast<const uint32_t*>(
                    static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
                for (int x = 0; x < surface->w; ++x) {
                    uint32_t p = row[x];
                    // Pixels are read as alpha, red, green, blue from the high byte down:
                    // 0x80FF4020 gives red 255, green 64, blue 32, alpha 128.
                    pixels.at(x, y) = {uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p),
                                       uint8_t(p >> 24)};
                }
            }
            SDL_UnlockSurface(surface);
            texture->apply();
            image_ = std::move(texture);
            imageArea_ = drawn.area;
        }
    }
    area = imageArea_;
    return image_;
}

void Text::buildQuads(std::vector<UiQuad>& out) {
    // Must run before drawnImage, which compares against the rebuild count this may advance.
    refresh();
    Rect a;
    const std::shared_ptr<Texture>& image = drawnImage(a);
    if (!image) return;
    // Glyphs carry their own colours; the graphic's colour is already in the layout.
    out.push_back({image, Rect{0, 0, float(image->width()), float(image->height())},
                   {a.x, a.y}, {a.x + a.width, a.y}, {a.x, a.y + a.height}, Color::white()});
}

}  // namespace engine
