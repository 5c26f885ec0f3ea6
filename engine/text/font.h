// One font face opened at one pixel size through SDL2_ttf, with cached glyph metrics and images.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <unordered_map>

struct _TTF_Font;
struct SDL_Surface;

namespace engine {

/// A glyph's metrics in whole pixels, relative to the pen position on the baseline (y up).
struct GlyphMetrics {
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    int advance = 0;
    /// The code point actually drawn: the character itself, or the font's replacement when the
    /// face has no glyph for it.
    char32_t drawn = 0;
    bool provided = false;
};

/// A face at one size; the family that opened it owns it and keeps it at a fixed address.
class Font {
public:
    /// Takes ownership of an open SDL2_ttf font.
    Font(_TTF_Font* font, std::string path, int pixelSize);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& path() const { return path_; }
    int pixelSize() const { return pixelSize_; }
    /// Pixels from the baseline up to the top of the tallest glyphs.
    int ascent() const { return ascent_; }
    /// Pixels from the baseline down to the bottom of the lowest glyphs (positive).
    int descent() const { return descent_; }
    /// The font's recommended distance between baselines.
    int lineSkip() const { return lineSkip_; }

    /// Metrics of the glyph drawn for a character; a character the face lacks gets the
    /// metrics of the face's replacement glyph (U+FFFD, else its missing-glyph box).
    const GlyphMetrics& glyph(char32_t ch);

    /// The glyph's image in white with alpha, as SDL2_ttf renders it: the surface's left edge is
    /// at pen x + min(0, minX), its top at the ascent line. Null when SDL2_ttf fails.
    SDL_Surface* glyphImage(char32_t drawn);

    _TTF_Font* handle() const { return font_; }

private:
    GlyphMetrics loadGlyph(char32_t ch);

    struct SurfaceDeleter {
        void operator()(SDL_Surface* s) const;
    };

    _TTF_Font* font_;
    std::string path_;
    int pixelSize_;
    int ascent_ = 0, descent_ = 0, lineSkip_ = 0;
    bool hasReplacement_ = false;
    // Latin, Greek and Cyrillic sit below U+0600; they are looked up without hashing.
    static constexpr char32_t kDirect = 0x600;
    std::array<GlyphMetrics, kDirect> direct_{};
    std::array<bool, kDirect> directLoaded_{};
    std::unordered_map<char32_t, GlyphMetrics> other_;
    std::unordered_map<char32_t, std::unique_ptr<SDL_Surface, SurfaceDeleter>> images_;
};

}  // namespace engine
