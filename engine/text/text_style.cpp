/*
 * Turns colour text into a Color, either by looking it up in a fixed table of names or by reading
 * hex digits after a '#'. The first character alone decides which way is taken, so hex digits
 * without '#' are looked up as a name and fail. Failure is an empty optional.
 */
#include "engine/text/text_style.h"

#include <cctype>
#include <string>

namespace engine {

namespace {

struct NamedColor {
    const char* name;
    Color color;
};

constexpr float k(int v) {
    return static_cast<float>(v) / 255.0f;
}

constexpr NamedColor kNamedColors[] = {
    {"black", {0, 0, 0, 1}},
    {"white", {1, 1, 1, 1}},
    {"red", {1, 0, 0, 1}},
    {"green", {0, 1, 0, 1}},
    {"blue", {0, 0, 1, 1}},
    {"yellow", {1, 1, 0, 1}},
    {"cyan", {0, 1, 1, 1}},
    {"magenta", {1, 0, 1, 1}},
    {"orange", {1, k(128), 0, 1}},
    {"purple", {k(160), k(32), k(240), 1}},
    {"grey", {0.5f, 0.5f, 0.5f, 1}},
    {"gray", {0.5f, 0.5f, 0.5f, 1}},
    {"brown", {k(165), k(42), k(42), 1}},
};

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // tolower is undefined for negative values other than EOF, so each char goes through
        // unsigned char first.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

}  // namespace

std::optional<Color> parseColorText(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (text[0] != '#') {
        for (const auto& named : kNamedColors) {
            if (equalsIgnoreCase(text, named.name)) return named.color;
        }
        return std::nullopt;
    }
    std::string_view hex = text.substr(1);
    int digits[8];
    // Stopping at eight keeps the writes inside digits; longer text then falls to the default case
    // and is rejected.
    for (size_t i = 0; i < hex.size() && i < 8; ++i) {
        digits[i] = hexDigit(hex[i]);
        if (digits[i] < 0) return std::nullopt;
    }
    Color c = Color::white();
    switch (hex.size()) {
        case 3:
        case 4:
            // Multiplying by 17 repeats the digit: 8 becomes 136 (0x88) and F becomes 255. Alpha
            // stays 1, from white, unless a fourth digit is given.
            c.r = k(digits[0] * 17), c.g = k(digits[1] * 17), c.b = k(digits[2] * 17);
            if (hex.size() == 4) c.a = k(digits[3] * 17);
            return c;
        case 6:
        case 8:
            c.r = k(digits[0] * 16 + digits[1]), c.g = k(digits[2] * 16 + digits[3]);
            c.b = k(digits[4] * 16 + digits[5]);
            if (hex.size() == 8) c.a = k(digits[6] * 16 + digits[7]);
            return c;
        default:
            return std::nullopt;
    }
}

}  // namespace engine
