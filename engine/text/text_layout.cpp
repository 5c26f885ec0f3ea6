#include "engine/text/text_layout.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/text/font.h"
#include "engine/text/font_library.h"

namespace engine {

namespace {

constexpr int kTabSpaces = 4;

bool isLineBreak(char32_t c) {
    return c == '\n' || c == '\r' || c == 0x2028 || c == 0x2029;
}

/// Whitespace takes room but has no ink.
bool isSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0xA0 || (c >= 0x2000 && c <= 0x200B) || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

/// Whitespace a line may wrap at (the no-break spaces are not).
bool isBreakSpace(char32_t c) {
    return c == ' ' || c == '\t' || (c >= 0x2000 && c <= 0x200B && c != 0x2007) || c == 0x3000;
}

/// A parsed character with its face and metrics resolved.
struct Item {
    Font* font = nullptr;
    const GlyphMetrics* glyph = nullptr;
    int advance = 0;
    bool lineBreak = false;
    bool space = false;
    bool breakSpace = false;
};

/// A line as a range of items; `styleItem` gives an empty line its height.
struct LineRange {
    int begin = 0, end = 0;
    int styleItem = -1;
};

Font* fontFor(FontFamily& family, const TextStyle& style) {
    return family.font(style.bold, style.italic, roundToInt(style.size));
}

std::vector<LineRange> breakLines(const std::vector<Item>& items, bool wrap, float widthPx) {
    std::vector<LineRange> lines;
    const int n = static_cast<int>(items.size());
    int start = 0;
    int lastSpace = -1;
    float pen = 0;
    auto penFrom = [&](int from, int to) {
        float x = 0;
        for (int k = from; k < to; ++k) x += static_cast<float>(items[k].advance);
        return x;
    };
    for (int i = 0; i < n; ++i) {
        const Item& it = items[i];
        if (it.lineBreak) {
            lines.push_back({start, i, i});
            start = i + 1;
            lastSpace = -1;
            pen = 0;
            continue;
        }
        const float adv = static_cast<float>(it.advance);
        if (wrap && !it.breakSpace && i > start && pen + adv > widthPx) {
            if (lastSpace >= start) {
                // The space becomes the line break; the word after it moves down.
                lines.push_back({start, lastSpace, lastSpace});
                start = lastSpace + 1;
                lastSpace = -1;
                pen = penFrom(start, i);
            }
            if (i > start && pen + adv > widthPx) {
                // A word longer than the line is split between characters.
                lines.push_back({start, i, i});
                start = i;
                pen = 0;
            }
        }
        if (it.breakSpace) lastSpace = i;
        pen += adv;
    }
    if (n > 0) lines.push_back({start, n, n > start ? start : n - 1});
    return lines;
}

}  // namespace

TextStyle TextSettings::baseStyle() const {
    TextStyle s;
    s.color = color;
    s.size = fontSize;
    return s;
}

LaidOutText layoutText(const ParsedText& text, const TextSettings& settings) {
    LaidOutText out;
    out.eventTexts = text.eventTexts;
    out.linkIds = text.linkIds;
    const float upp = settings.unitsPerPixel > 0 ? settings.unitsPerPixel : 1.0f;
    out.unitsPerPixel = upp;
    const Rect& box = settings.box;
    out.bounds = {box.x, box.y + box.height, 0, 0};
    if (!settings.font) {
        Log::error("Text layout of '{}' skipped: the text has no font", text.visibleText());
        return out;
    }
    FontFamily& family = *settings.font;
    Font* fallback = fontFor(family, settings.baseStyle());
    if (!fallback) return out;

    const auto& chars = text.characters;
    const int n = static_cast<int>(chars.size());
    std::vector<Item> items(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const StyledCharacter& c = chars[i];
        Item& it = items[i];
        it.font = fontFor(family, c.style);
        if (!it.font) it.font = fallback;
        if (isLineBreak(c.character)) {
            it.lineBreak = true;
            // "\r\n" is one break: the '\r' takes no room and starts no line.
            if (c.character == '\r' && i + 1 < n && chars[i + 1].character == '\n') {
                it.lineBreak = false;
                it.space = true;
            }
            continue;
        }
        it.space = isSpace(c.character);
        it.breakSpace = isBreakSpace(c.character);
        if (c.character == '\t') {
            it.glyph = &it.font->glyph(' ');
            it.advance = it.glyph->advance * kTabSpaces;
        } else {
            it.glyph = &it.font->glyph(c.character);
            it.advance = it.glyph->advance;
        }
    }
    // Drop the '\r' of each "\r\n" (it is neither a break nor a character).
    std::vector<int> keep;
    keep.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        if (!items[i].lineBreak && !items[i].glyph) continue;
        keep.push_back(i);
    }
    std::vector<Item> kept;
    kept.reserve(keep.size());
    for (int i : keep) kept.push_back(items[i]);

    const float widthPx = box.width / upp;
    std::vector<LineRange> ranges = breakLines(kept, settings.wrap && widthPx > 0, widthPx);

    // Line heights and ascents in pixels.
    struct LineMetrics {
        float height = 0, ascent = 0, width = 0, fullWidth = 0;
    };
    std::vector<LineMetrics> metrics(ranges.size());
    for (size_t l = 0; l < ranges.size(); ++l) {
        const LineRange& r = ranges[l];
        LineMetrics& m = metrics[l];
        auto take = [&](int k) {
            const TextStyle& st = chars[keep[k]].style;
            const Font* f = kept[k].font;
            m.height = std::max(
                m.height, st.lineHeight > 0 ? st.lineHeight : static_cast<float>(f->lineSkip()));
            m.ascent = std::max(m.ascent, static_cast<float>(f->ascent()));
        };
        for (int k = r.begin; k < r.end; ++k) take(k);
        if (r.begin == r.end && r.styleItem >= 0) take(r.styleItem);
        float pen = 0;
        for (int k = r.begin; k < r.end; ++k) {
            pen += static_cast<float>(kept[k].advance);
            if (!kept[k].space) m.width = pen;
        }
        m.fullWidth = pen;
    }

    size_t lineCount = ranges.size();
    if (settings.overflow == VerticalOverflow::Truncate) {
        float used = 0;
        size_t fit = 0;
        for (; fit < ranges.size(); ++fit) {
            used += metrics[fit].height * upp;
            if (used > box.height + 1e-4f) break;
        }
        out.truncated = fit < ranges.size();
        lineCount = fit;
    }

    float total = 0;
    for (size_t l = 0; l < lineCount; ++l) total += metrics[l].height * upp;
    float top = box.y + box.height;
    if (settings.verticalAlignment == VerticalAlignment::Middle) {
        top = box.y + box.height * 0.5f + total * 0.5f;
    } else if (settings.verticalAlignment == VerticalAlignment::Bottom) {
        top = box.y + total;
    }

    out.characters.reserve(keep.size());
    out.lines.reserve(lineCount);
    float minX = box.x, maxX = box.x, minY = top, maxY = top;
    bool any = false;
    auto grow = [&](float x0, float y0, float x1, float y1) {
        if (!any) {
            minX = x0, maxX = x1, minY = y0, maxY = y1;
            any = true;
            return;
        }
        minX = std::min(minX, x0), maxX = std::max(maxX, x1);
        minY = std::min(minY, y0), maxY = std::max(maxY, y1);
    };

    for (size_t l = 0; l < lineCount; ++l) {
        const LineRange& r = ranges[l];
        const LineMetrics& m = metrics[l];
        LineData line;
        line.top = top;
        line.height = m.height * upp;
        line.baseline = top - m.ascent * upp;
        float offsetPx = 0;
        if (settings.alignment == HorizontalAlignment::Center) {
            offsetPx = (widthPx - m.width) * 0.5f;
        } else if (settings.alignment == HorizontalAlignment::Right) {
            offsetPx = widthPx - m.width;
        }
        line.left = box.x + offsetPx * upp;
        line.width = m.width * upp;
        line.firstCharacter = static_cast<int>(out.characters.size());
        const float bottom = line.bottom();
        float pen = 0;
        for (int k = r.begin; k < r.end; ++k) {
            const Item& it = kept[k];
            const StyledCharacter& src = chars[keep[k]];
            CharacterData c;
            c.character = src.character;
            c.index = src.index;
            c.line = static_cast<int>(l);
            const float x = line.left + pen * upp;
            pen += static_cast<float>(it.advance);
            c.position = {x, bottom};
            c.bottomRight = {line.left + pen * upp, bottom};
            c.baseline = line.baseline;
            c.color = src.style.color;
            c.size = src.style.size;
            c.bold = src.style.bold;
            c.italic = src.style.italic;
            c.event = src.style.event;
            c.link = src.style.link;
            c.visible = !it.space;
            c.font = it.font;
            c.drawn = it.glyph->drawn;
            c.replaced = !it.glyph->provided;
            if (c.visible) {
                const GlyphMetrics& g = *it.glyph;
                const float x0 = x + static_cast<float>(g.minX) * upp;
                const float x1 = x + static_cast<float>(g.maxX) * upp;
                const float y0 = line.baseline + static_cast<float>(g.minY) * upp;
                const float y1 = line.baseline + static_cast<float>(g.maxY) * upp;
                c.quad = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
                grow(x0, y0, x1, y1);
            } else {
                c.quad = {c.position, c.position, c.position, c.position};
            }
            out.characters.push_back(c);
        }
        line.endCharacter = static_cast<int>(out.characters.size());
        grow(line.left, bottom, line.left + m.fullWidth * upp, top);
        out.lines.push_back(line);
        top = bottom;
    }
    if (any) out.bounds = {minX, minY, maxX - minX, maxY - minY};

    // One box per run of consecutive characters of one link on one line.
    for (int i = 0; i < static_cast<int>(out.characters.size()); ++i) {
        const CharacterData& c = out.characters[i];
        if (c.link < 0) continue;
        const LineData& line = out.lines[c.line];
        if (!out.linkBoxes.empty()) {
            LinkBox& b = out.linkBoxes.back();
            if (b.link == c.link && b.line == c.line && b.endCharacter == i) {
                b.endCharacter = i + 1;
                b.rect.width = c.bottomRight.x - b.rect.x;
                continue;
            }
        }
        out.linkBoxes.push_back(
            {c.link, c.line, i, i + 1,
             Rect{c.position.x, line.bottom(), c.bottomRight.x - c.position.x, line.height}});
    }
    return out;
}

int LaidOutText::hitCharacter(Vec2 point) const {
    for (const LineData& line : lines) {
        if (point.y < line.bottom() || point.y > line.top) continue;
        for (int i = line.firstCharacter; i < line.endCharacter; ++i) {
            const CharacterData& c = characters[i];
            if (point.x >= c.position.x && point.x <= c.bottomRight.x) return i;
        }
    }
    return -1;
}

int LaidOutText::hitLinkBox(Vec2 point) const {
    for (size_t i = 0; i < linkBoxes.size(); ++i) {
        if (linkBoxes[i].rect.contains(point)) return static_cast<int>(i);
    }
    return -1;
}

const std::string* LaidOutText::linkAt(Vec2 point) const {
    const int box = hitLinkBox(point);
    return box < 0 ? nullptr : &linkIds[linkBoxes[box].link];
}

std::vector<float> LaidOutText::lineHeights() const {
    std::vector<float> heights;
    heights.reserve(lines.size());
    for (const LineData& line : lines) heights.push_back(line.height);
    return heights;
}

}  // namespace engine
