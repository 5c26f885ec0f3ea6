// Lays parsed rich text out into lines: per-character positions, glyph quads and link boxes.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/tag_parser.h"

namespace engine {

class Font;
class FontFamily;

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };
/// What happens to lines below the bottom of the box.
enum class VerticalOverflow { Overflow, Truncate };

/// How a text is laid out. Coordinates are the text's local space, y up.
struct TextSettings {
    FontFamily* font = nullptr;
    /// Base font size in pixels of the font.
    float fontSize = 24;
    Color color = Color::white();
    HorizontalAlignment alignment = HorizontalAlignment::Left;
    VerticalAlignment verticalAlignment = VerticalAlignment::Top;
    /// Wrap lines at the box's width (at spaces, or inside a word longer than a line).
    bool wrap = false;
    VerticalOverflow overflow = VerticalOverflow::Overflow;
    /// The rectangle the text is aligned in; lines start at its top edge when top-aligned.
    Rect box;
    /// Local units per font pixel: 1 on a canvas in pixels, e.g. 0.01 for text in the world.
    float unitsPerPixel = 1;

    bool operator==(const TextSettings&) const = default;
    /// The style of untagged characters.
    TextStyle baseStyle() const;
};

/// A glyph's ink rectangle as four corners.
struct GlyphQuad {
    Vec2 bottomLeft, topLeft, topRight, bottomRight;
};

/// One laid-out character. Line breaks, and the space at which a line wraps, are not
/// characters of the layout; every other character is, spaces included.
struct CharacterData {
    char32_t character = 0;
    /// Index in the text after the pre-parse hook, counted in code points, tags included.
    int index = 0;
    int line = 0;
    /// Lower left of the character's cell: its pen position, at the bottom of its line.
    Vec2 position;
    /// Lower right of the cell: pen position plus advance, at the bottom of its line.
    Vec2 bottomRight;
    /// Height of the line's baseline.
    float baseline = 0;
    /// The glyph's ink rectangle (empty for spaces).
    GlyphQuad quad;
    Color color;
    float size = 0;
    bool bold = false, italic = false;
    /// Index into LaidOutText::eventTexts, -1 for none.
    int event = -1;
    /// Index into LaidOutText::linkIds, -1 for none.
    int link = -1;
    /// False for whitespace, which takes room but draws nothing.
    bool visible = true;
    /// The face lacks this character; the font's replacement glyph is drawn.
    bool replaced = false;
    /// The face and code point drawn (kept by the family for its whole life).
    Font* font = nullptr;
    char32_t drawn = 0;
};

/// One line: its characters [first, end) and its extent.
struct LineData {
    int firstCharacter = 0, endCharacter = 0;
    float top = 0, baseline = 0, height = 0;
    float left = 0;
    /// Width of its characters, trailing whitespace excluded.
    float width = 0;
    float bottom() const { return top - height; }
};

/// The area of one run of consecutive characters of one link on one line.
struct LinkBox {
    int link = 0;
    int line = 0;
    int firstCharacter = 0, endCharacter = 0;
    Rect rect;
};

/// A finished layout. Its fonts belong to the family it was made with.
struct LaidOutText {
    std::vector<CharacterData> characters;
    std::vector<LineData> lines;
    std::vector<LinkBox> linkBoxes;
    std::vector<std::string> eventTexts;
    std::vector<std::string> linkIds;
    /// Everything drawn or taking room: line cells and glyph ink.
    Rect bounds;
    float unitsPerPixel = 1;
    /// Lines were dropped at the bottom of the box.
    bool truncated = false;

    /// The character whose cell (pen to advance, line bottom to top) holds a local point, or -1.
    int hitCharacter(Vec2 point) const;
    /// The link box holding a local point, or -1.
    int hitLinkBox(Vec2 point) const;
    /// The id of the link under a local point, or null.
    const std::string* linkAt(Vec2 point) const;
    /// Each line's height, top line first.
    std::vector<float> lineHeights() const;
};

/// Lays a parsed text out. Without a font the result is empty and the error is logged.
LaidOutText layoutText(const ParsedText& text, const TextSettings& settings);

}  // namespace engine
