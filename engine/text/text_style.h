// The style a rich-text character is drawn with, and the colour values tags may name.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

/// Everything a tag can change about the characters after it.
struct TextStyle {
    Color color = Color::white();
    /// Font size in pixels of the font.
    float size = 24;
    /// Distance from this character's line to the next, in pixels; 0 means the font's own.
    float lineHeight = 0;
    bool bold = false;
    bool italic = false;
    /// Index of the event text raised by the character (see ParsedText), -1 for none.
    int event = -1;
    /// Index of the link id the character belongs to, -1 for none.
    int link = -1;

    bool operator==(const TextStyle&) const = default;
};

/// A colour written as a name ("blue", case-insensitive) or as "#RGB", "#RGBA", "#RRGGBB" or
/// "#RRGGBBAA"; nothing for any other text.
std::optional<Color> parseColorText(std::string_view text);

}  // namespace engine
