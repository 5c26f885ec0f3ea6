/*
 * Converts between UTF-8 bytes and code points in both directions, without ever failing: whatever
 * cannot be represented turns into kReplacementCharacter. Encoding goes through appendUtf8, so a
 * single character and a whole run follow the same rules.
 */
#include "engine/text/utf8.h"

namespace engine {

namespace {

bool isContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    // Each pass consumes at least one byte and adds exactly one code point, so the byte count is
    // enough room.
    out.reserve(text.size());
    size_t i = 0;
    const size_t n = text.size();
    while (i < n) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        if (b0 < 0x80) {
            out.push_back(b0);
            ++i;
            continue;
        }
        int extra = 0;
        char32_t cp = 0;
        // The smallest value that needs a sequence of this length; anything below it is an
        // overlong form, such as C0 80 for zero.
        char32_t minimum = 0;
        if ((b0 & 0xE0) == 0xC0) {
            extra = 1, cp = b0 & 0x1F, minimum = 0x80;
        } else if ((b0 & 0xF0) == 0xE0) {
            extra = 2, cp = b0 & 0x0F, minimum = 0x800;
        } else if ((b0 & 0xF8) == 0xF0) {
            extra = 3, cp = b0 & 0x07, minimum = 0x10000;
        } else {
            // A stray continuation byte, or a lead byte of F8 and above, is replaced on its own.
            out.push_back(kReplacementCharacter);
            ++i;
            continue;
        }
        size_t j = i + 1;
        int taken = 0;
        while (taken < extra && j < n && isContinuation(static_cast<unsigned char>(text[j]))) {
            // Each continuation byte adds six bits: C3 A9 starts with 3 and gives 3 * 64 + 41 =
            // 233, U+00E9.
            cp = (cp << 6) | (static_cast<unsigned char>(text[j]) & 0x3F);
            ++j;
            ++taken;
        }
        const bool bad =
            taken < extra || cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF);
        out.push_back(bad ? kReplacementCharacter : cp);
        // A truncated sequence consumes only its lead and the continuation bytes it had, so
        // the byte that broke it starts the next character.
        i = j;
    }
    return out;
}

void appendUtf8(std::string& out, char32_t ch) {
    // Replacing first means the branches below see only encodable values; U+20AC, for instance,
    // takes the three-byte branch and gives E2 82 AC.
    if (ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) ch = kReplacementCharacter;
    if (ch < 0x80) {
        out.push_back(static_cast<char>(ch));
    } else if (ch < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (ch >> 6)));
        out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    } else if (ch < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (ch >> 12)));
        out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (ch >> 18)));
        out.push_back(static_cast<char>(0x80 | ((ch >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    }
}

std::string utf8(char32_t ch) {
    std::string s;
    appendUtf8(s, ch);
    return s;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string s;
    // A lower bound only, since a code point takes one to four bytes.
    s.reserve(text.size());
    for (char32_t ch : text) appendUtf8(s, ch);
    return s;
}

}  // namespace engine
