#include "engine/text/text_image.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/core/log.h"
#include "engine/text/font.h"
#include "engine/text/text_layout.h"

namespace engine {

namespace {

constexpr int kMaxSide = 16384;

uint8_t channel(float v) {
    return static_cast<uint8_t>(std::lround(clamp01(v) * 255.0f));
}

/// Blends a white-with-alpha glyph image tinted by `color` over the target ("over", straight
/// alpha), with the glyph's top-left pixel at (left, top).
void blendGlyph(SDL_Surface* target, SDL_Surface* glyph, int left, int top, Color color) {
    if (SDL_MUSTLOCK(glyph)) SDL_LockSurface(glyph);
    const uint32_t tr = channel(color.r), tg = channel(color.g), tb = channel(color.b);
    const float alphaScale = clamp01(color.a);
    const int x0 = std::max(0, -left), y0 = std::max(0, -top);
    const int x1 = std::min(glyph->w, target->w - left), y1 = std::min(glyph->h, target->h - top);
    for (int y = y0; y < y1; ++y) {
        const auto* src = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(glyph->pixels) + static_cast<ptrdiff_t>(y) * glyph->pitch);
        auto* dst = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target->pixels) +
                                                static_cast<ptrdiff_t>(y + top) * target->pitch);
        for (int x = x0; x < x1; ++x) {
            const float sa = static_cast<float>(src[x] >> 24) / 255.0f * alphaScale;
            if (sa <= 0) continue;
            const uint32_t d = dst[x + left];
            const float da = static_cast<float>(d >> 24) / 255.0f;
            const float oa = sa + da * (1 - sa);
            auto mix = [&](uint32_t s, uint32_t dc) {
                const float v =
                    (static_cast<float>(s) * sa + static_cast<float>(dc) * da * (1 - sa)) / oa;
                return static_cast<uint32_t>(std::lround(std::min(v, 255.0f)));
            };
            const uint32_t r = mix(tr, (d >> 16) & 0xFF), g = mix(tg, (d >> 8) & 0xFF),
                           b = mix(tb, d & 0xFF);
            dst[x + left] =
                (static_cast<uint32_t>(std::lround(oa * 255.0f)) << 24) | (r << 16) | (g << 8) | b;
        }
    }
    if (SDL_MUSTLOCK(glyph)) SDL_UnlockSurface(glyph);
}

}  // namespace

void SurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}
void TextureDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

TextImage renderTextImage(const LaidOutText& layout) {
    TextImage image;
    image.area = layout.bounds;
    const float upp = layout.unitsPerPixel > 0 ? layout.unitsPerPixel : 1.0f;
    const int w = static_cast<int>(std::ceil(layout.bounds.width / upp - 1e-3f));
    const int h = static_cast<int>(std::ceil(layout.bounds.height / upp - 1e-3f));
    if (w <= 0 || h <= 0) return image;
    if (w > kMaxSide || h > kMaxSide) {
        Log::error("Text image of {}x{} pixels not drawn: larger than {} pixels a side", w, h,
                   kMaxSide);
        return image;
    }
    image.surface.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!image.surface) {
        Log::error("Text image of {}x{} pixels not drawn: {}", w, h, SDL_GetError());
        return image;
    }
    SDL_Surface* target = image.surface.get();
    SDL_FillRect(target, nullptr, 0);
    SDL_SetSurfaceBlendMode(target, SDL_BLENDMODE_BLEND);
    const float left = layout.bounds.x;
    const float top = layout.bounds.y + layout.bounds.height;
    for (const CharacterData& c : layout.characters) {
        if (!c.visible || !c.font || c.color.a <= 0) continue;
        SDL_Surface* glyph = c.font->glyphImage(c.drawn);
        if (!glyph) continue;
        const GlyphMetrics& g = c.font->glyph(c.character == '\t' ? ' ' : c.character);
        // SDL2_ttf puts the pen at x = -min(0, minX) of the glyph image and the ascent line at
        // its top row.
        const int px =
            static_cast<int>(std::lround((c.position.x - left) / upp)) + std::min(0, g.minX);
        const int py = static_cast<int>(std::lround((top - c.baseline) / upp)) - c.font->ascent();
        blendGlyph(target, glyph, px, py, c.color);
    }
    return image;
}

TexturePtr createTextTexture(SDL_Renderer* renderer, const TextImage& image) {
    if (!renderer || !image.surface) return nullptr;
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer, image.surface.get()));
    if (!texture) {
        Log::error("Text texture not made: {}", SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace engine
