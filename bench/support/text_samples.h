// Shared by the text and UI benchmarks: the 2,000-character sample with 50 tags, and the
// baseline a programmer would write by hand: a greedy wrap of the same plain text over glyph
// advances cached per character, placing every character.
#pragma once

#include <SDL2/SDL_ttf.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/text/utf8.h"

namespace bench_text {

constexpr int kCharacters = 2000;
constexpr int kTagPairs = 25;  // 50 tags
constexpr int kFontSize = 24;
constexpr float kWidth = 600;

struct Texts {
    std::string rich, plain;
};

/// Words of Latin and Cyrillic; every few words a tag pair wraps one word.
inline Texts makeTexts() {
    const char* words[] = {"the",  "quiet", "harbour", "lights", "Привет",  "туман",
                           "over", "water", "ночь",    "and",    "lantern", "дорога"};
    const char* open[] = {"<b>", "<color=#FF8000>", "<e2=link,door>", "<i>", "<link=map>"};
    const char* close[] = {"</b>", "</color>", "</e2>", "</i>", "</link>"};
    Texts t;
    int length = 0, pairs = 0, w = 0;
    while (length < kCharacters) {
        std::string word = words[w % 12];
        const int wordLength = static_cast<int>(engine::decodeUtf8(word).size());
        if (length + wordLength + 1 > kCharacters)
            word = std::string(kCharacters - length - 1, 'x');
        const bool tagged = pairs < kTagPairs && w % 3 == 1;
        if (length > 0) {
            t.rich += ' ';
            t.plain += ' ';
            ++length;
        }
        if (tagged) t.rich += open[pairs % 5];
        t.rich += word;
        t.plain += word;
        if (tagged) t.rich += close[pairs++ % 5];
        length += static_cast<int>(engine::decodeUtf8(word).size());
        ++w;
    }
    return t;
}

/// Glyph advances of one face, asked of SDL2_ttf once per character.
class CachedAdvances {
public:
    explicit CachedAdvances(TTF_Font* font) : font_(font), lineSkip_(TTF_FontLineSkip(font)) {}
    int advance(char32_t c) {
        auto it = advances_.find(c);
        if (it != advances_.end()) return it->second;
        int a = 0;
        TTF_GlyphMetrics32(font_, static_cast<Uint32>(c), nullptr, nullptr, nullptr, nullptr, &a);
        return advances_.emplace(c, a).first->second;
    }
    int lineSkip() const { return lineSkip_; }

private:
    TTF_Font* font_;
    int lineSkip_;
    std::unordered_map<char32_t, int> advances_;
};

struct PlacedCharacter {
    char32_t c;
    int x, y;
};

/// Greedy word wrap of plain UTF-8 text at `width` pixels: every character placed (x from the
/// line's start, y the line's top). Returns the line count.
inline int wrapWithCachedAdvances(CachedAdvances& font, const std::string& text, int width,
                                  std::vector<PlacedCharacter>& out) {
    const std::u32string chars = engine::decodeUtf8(text);
    out.clear();
    out.reserve(chars.size());
    const int space = font.advance(U' ');
    int line = 0, x = 0;
    size_t i = 0;
    while (i < chars.size()) {
        size_t end = i;
        int w = 0;
        while (end < chars.size() && chars[end] != U' ') w += font.advance(chars[end++]);
        if (x > 0 && x + space + w > width) {
            ++line;
            x = 0;
        } else if (x > 0) {
            out.push_back({U' ', x, line * font.lineSkip()});
            x += space;
        }
        for (size_t k = i; k < end; ++k) {
            out.push_back({chars[k], x, line * font.lineSkip()});
            x += font.advance(chars[k]);
        }
        i = end + 1;
    }
    return line + 1;
}

}  // namespace bench_text
