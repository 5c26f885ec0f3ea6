/*
 * Renders laid-out text into a surface and inspects the pixels. A glyph's quad from the layout is
 * mapped to a pixel rectangle, and the strongest pixel found there tells whether the glyph was
 * drawn and in what colour. The last test covers blank text and turning an image into a texture on
 * a software renderer.
 */
#include "engine/text/text_image.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>

#include "font_fixture.h"

namespace {

using engine::testing::FontTest;

struct Pixel {
    int r, g, b, a;
};

// Reads 32-bit pixels with alpha in the top byte, then red, green and blue. The pitch is in bytes,
// so the row offset is added before the cast to 32-bit pixels.
Pixel pixelAt(SDL_Surface* s, int x, int y) {
    const auto* row =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
    const uint32_t p = row[x];
    return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
            static_cast<int>(p & 0xFF), static_cast<int>(p >> 24)};
}

/// The most opaque pixel inside a local rectangle of the image.
Pixel strongestIn(const engine::TextImage& image, float upp, engine::Vec2 min, engine::Vec2 max) {
    SDL_Surface* s = image.surface.get();
    // Text coordinates grow upward and image rows downward, so rows are counted from the top edge
    // and max.y gives the first row. At 0.25 units per pixel, a point 5 units below the top is on
    // row 20.
    const float top = image.area.y + image.area.height;
    const int x0 = std::max(0, static_cast<int>((min.x - image.area.x) / upp));
    const int x1 = std::min(s->w, static_cast<int>(std::ceil((max.x - image.area.x) / upp)));
    const int y0 = std::max(0, static_cast<int>((top - max.y) / upp));
    const int y1 = std::min(s->h, static_cast<int>(std::ceil((top - min.y) / upp)));
    // Alpha 0 is the starting point, so an area with nothing drawn, or one outside the image,
    // yields a fully transparent pixel.
    Pixel best{0, 0, 0, 0};
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (Pixel p = pixelAt(s, x, y); p.a > best.a) best = p;
    return best;
}

class TextImageTest : public FontTest {};

TEST_F(TextImageTest, DrawsEachGlyphInItsColourWhereTheLayoutPutsIt) {
    for (float upp : {1.0f, 0.25f}) {
        engine::TextSettings s = settings();
        s.unitsPerPixel = upp;
        // The box scales with the unit, which keeps it 100 pixels high with its top at 0 in both
        // runs.
        s.box = {0, -100 * upp, 0, 100 * upp};
        const auto layout = lay("<color=red>H</color>  <color=#00FF00>Ж</color>", s);
        const auto image = engine::renderTextImage(layout);
        ASSERT_TRUE(image.surface);
        // The small subtraction absorbs float error: 40.0001 pixels still count as 40 rather than
        // 41.
        EXPECT_EQ(image.surface->w, static_cast<int>(std::ceil(layout.bounds.width / upp - 1e-3f)));
        EXPECT_EQ(image.surface->h,
                  static_cast<int>(std::ceil(layout.bounds.height / upp - 1e-3f)));
        const auto& h = layout.characters[0];
        const auto& zhe = layout.characters[3];
        const Pixel red = strongestIn(image, upp, h.quad.bottomLeft, h.quad.topRight);
        const Pixel green = strongestIn(image, upp, zhe.quad.bottomLeft, zhe.quad.topRight);
        EXPECT_EQ(red.a, 255) << upp;
        EXPECT_GT(red.r, 200) << upp;
        EXPECT_LT(red.g, 40) << upp;
        EXPECT_EQ(green.a, 255) << upp;
        EXPECT_GT(green.g, 200) << upp;
        EXPECT_LT(green.r, 40) << upp;
        // Nothing is drawn in the gap of the two spaces, beyond a pixel of antialiasing.
        const auto& gap = layout.characters[1];
        // Two pixels are trimmed from each side, converted to text units: 2 units at scale 1, 0.5
        // at scale 0.25.
        const engine::Vec2 gapMin{gap.position.x + 2 * upp, layout.lines[0].bottom()};
        const engine::Vec2 gapMax{layout.characters[2].bottomRight.x - 2 * upp,
                                  layout.lines[0].top};
        EXPECT_EQ(strongestIn(image, upp, gapMin, gapMax).a, 0) << upp;
    }
}

TEST_F(TextImageTest, BlankTextHasNoImageAndTexturesUpload) {
    EXPECT_FALSE(engine::renderTextImage(lay("")).surface);
    const auto blank = engine::renderTextImage(lay("   "));
    ASSERT_TRUE(blank.surface);  // spaces take room but draw nothing
    for (int y = 0; y < blank.surface->h; ++y)
        for (int x = 0; x < blank.surface->w; ++x)
            ASSERT_EQ(pixelAt(blank.surface.get(), x, y).a, 0);

    const auto image = engine::renderTextImage(lay("Текст"));
    ASSERT_TRUE(image.surface);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    {
        // The texture lives in its own block so that it is released before its renderer is
        // destroyed; SDL frees a renderer's remaining textures with it.
        engine::TexturePtr texture = engine::createTextTexture(renderer, image);
        ASSERT_TRUE(texture);
        int w = 0, h = 0;
        SDL_QueryTexture(texture.get(), nullptr, nullptr, &w, &h);
        EXPECT_EQ(w, image.surface->w);
        EXPECT_EQ(h, image.surface->h);
    }
    // The renderer draws into the target surface, so it goes first and the surface after it.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

}  // namespace
