/*
 * Measures an open face once, then answers per-character queries from caches that fill on first
 * use and keep their entries until the font is destroyed. glyph() maps a character to its metrics
 * and to `drawn`, the code point to render, which is the value glyphImage() takes. References from
 * glyph() stay valid for the font's life, because neither the array nor the hash map moves its
 * elements.
 */
#include "engine/text/font.h"

#include <SDL2/SDL_ttf.h>

#include "engine/core/log.h"
#include "engine/text/utf8.h"

namespace engine {

void Font::SurfaceDeleter::operator()(SDL_Surface* s) const {
    SDL_FreeSurface(s);
}

Font::Font(TTF_Font* font, std::string path, int pixelSize)
    : font_(font), path_(std::move(path)), pixelSize_(pixelSize) {
    ascent_ = TTF_FontAscent(font_);
    // SDL2_ttf gives the descent as a negative offset from the baseline, so -4 is stored as 4.
    descent_ = -TTF_FontDescent(font_);
    lineSkip_ = TTF_FontLineSkip(font_);
    hasReplacement_ = TTF_GlyphIsProvided32(font_, kReplacementCharacter) != 0;
}

Font::~Font() {
    images_.clear();
    TTF_CloseFont(font_);
}

const GlyphMetrics& Font::glyph(char32_t ch) {
    if (ch < kDirect) {
        if (!directLoaded_[ch]) {
            direct_[ch] = loadGlyph(ch);
            directLoaded_[ch] = true;
        }
        return direct_[ch];
    }
    auto it = other_.find(ch);
    if (it == other_.end()) it = other_.emplace(ch, loadGlyph(ch)).first;
    return it->second;
}

GlyphMetrics Font::loadGlyph(char32_t ch) {
    GlyphMetrics g;
    g.provided = TTF_GlyphIsProvided32(font_, ch) != 0;
    // Control characters other than the layout's own (tab, line breaks) have no glyph worth
    // drawing in any font; they show as the replacement so they are never silently lost.
    const bool control = ch < 0x20 && ch != '\t';
    g.drawn = (g.provided && !control) ? ch : (hasReplacement_ ? kReplacementCharacter : ch);
    if (control) g.provided = false;
    if (TTF_GlyphMetrics32(font_, g.drawn, &g.minX, &g.maxX, &g.minY, &g.maxY, &g.advance) != 0) {
        Log::warning("Font '{}' at {} px has no metrics for U+{:04X}: {}", path_, pixelSize_,
                     static_cast<unsigned>(g.drawn), TTF_GetError());
        // A failed query may leave some fields set, so all metrics go back to zero: the character
        // takes no width and counts as not provided.
        g = GlyphMetrics{};
        g.drawn = ch;
    }
    return g;
}

SDL_Surface* Font::glyphImage(char32_t drawn) {
    auto it = images_.find(drawn);
    if (it != images_.end()) return it->second.get();
    SDL_Surface* image = TTF_RenderGlyph32_Blended(font_, drawn, SDL_Color{255, 255, 255, 255});
    if (image && image->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(image);
        image = converted;
    }
    if (!image) {
        Log::warning("Font '{}' at {} px could not draw U+{:04X}: {}", path_, pixelSize_,
                     static_cast<unsigned>(drawn), TTF_GetError());
    }
    // A null image is cached too, so a glyph that fails is logged once and not tried again.
    images_.emplace(drawn, std::unique_ptr<SDL_Surface, SurfaceDeleter>(image));
    return image;
}

}  // namespace engine
