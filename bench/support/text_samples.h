// Shared by the text and UI benchmarks: the 2,000-character sample with 50 tags, and the
// baseline that wraps the same plain text with SDL2_ttf alone.
#pragma once

#include <SDL2/SDL_ttf.h>

#include <string>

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

/// Greedy wrapping of plain text with SDL2_ttf's measurement only; returns the line count.
inline int wrapWithSdlTtf(TTF_Font* font, const std::string& text, int width) {
    int spaceW = 0, h = 0;
    TTF_SizeUTF8(font, " ", &spaceW, &h);
    int lines = 1, x = 0;
    std::string word;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        word.assign(text, start, end - start);
        int w = 0;
        TTF_SizeUTF8(font, word.c_str(), &w, &h);
        if (x > 0 && x + spaceW + w > width) {
            ++lines;
            x = w;
        } else {
            x += (x > 0 ? spaceW : 0) + w;
        }
        start = end + 1;
    }
    return lines;
}

}  // namespace bench_text
