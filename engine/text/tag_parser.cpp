#include "engine/text/tag_parser.h"

#include <cmath>

#include "engine/core/number_text.h"
#include "engine/text/tag_registry.h"
#include "engine/text/utf8.h"

namespace engine {

namespace {

enum class Kind { Bold, Italic, Color, ShortColor, Size, LineHeight, Link, Event, Clear, Custom };

/// A tag found in the text, before pairing decides whether it is drawn as text.
struct Token {
    int begin = 0, end = 0;  // code point range, '<' to '>' inclusive-exclusive
    bool closing = false;
    Kind kind = Kind::Custom;
    std::string name;
    std::string value;
    const CustomTag* custom = nullptr;
    bool paired = true;          // takes a closing tag
    bool closeOptional = false;  // works without one too
    int partner = -1;
    bool effective = false;
    float number = 0;  // size / line height in pixels, or a percentage
    bool percent = false;
    Color color;
};

bool isNameChar(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_';
}

bool kindOf(const std::string& name, Kind& kind) {
    struct Entry {
        const char* name;
        Kind kind;
    };
    static constexpr Entry kEntries[] = {
        {"b", Kind::Bold},       {"i", Kind::Italic},  {"color", Kind::Color},
        {"c", Kind::ShortColor}, {"size", Kind::Size}, {"line-height", Kind::LineHeight},
        {"link", Kind::Link},    {"e2", Kind::Event},  {"clear", Kind::Clear},
    };
    for (const auto& e : kEntries) {
        if (name == e.name) {
            kind = e.kind;
            return true;
        }
    }
    return false;
}

std::string_view unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

/// A positive finite number, optionally with a trailing '%'.
bool parseAmount(std::string_view v, float& number, bool& percent) {
    percent = !v.empty() && v.back() == '%';
    if (percent) v.remove_suffix(1);
    auto parsed = parseDecimal(v);
    if (!parsed || !std::isfinite(*parsed)) return false;
    number = static_cast<float>(*parsed);
    return true;
}

/// Checks a built-in tag's value and stores it parsed; false keeps the tag as text.
bool acceptValue(Token& t, bool hasValue) {
    if (t.closing) return !hasValue;
    switch (t.kind) {
        case Kind::Bold:
        case Kind::Italic:
        case Kind::Clear:
            return !hasValue;
        case Kind::Color:
        case Kind::ShortColor: {
            auto c = parseColorText(t.value);
            if (!c) return false;
            t.color = *c;
            return true;
        }
        case Kind::Size:
        case Kind::LineHeight:
            return hasValue && parseAmount(t.value, t.number, t.percent);
        case Kind::Link:
        case Kind::Event:
            return hasValue && !t.value.empty();
        case Kind::Custom:
            return true;
    }
    return false;
}

/// Reads the tag starting at cps[i] == '<'; false when the text there is not a known tag.
bool readTag(const std::u32string& cps, int i, const TagRegistry* custom, Token& t) {
    const int n = static_cast<int>(cps.size());
    int j = i + 1;
    t = Token{};
    t.begin = i;
    if (j < n && cps[j] == '/') {
        t.closing = true;
        ++j;
    }
    while (j < n && isNameChar(cps[j])) {
        char c = static_cast<char>(cps[j]);
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        t.name.push_back(c);
        ++j;
    }
    if (t.name.empty()) return false;
    bool hasValue = false;
    if (j < n && cps[j] == '=') {
        ++j;
        const int start = j;
        while (j < n && cps[j] != '>' && cps[j] != '<' && cps[j] != '\n' && cps[j] != '\r') ++j;
        if (j >= n || cps[j] != '>') return false;
        t.value = std::string(unquote(encodeUtf8(std::u32string_view(cps).substr(
            static_cast<size_t>(start), static_cast<size_t>(j - start)))));
        hasValue = true;
    }
    if (j >= n || cps[j] != '>') return false;
    t.end = j + 1;

    if (kindOf(t.name, t.kind)) {
        t.paired = t.kind != Kind::Clear;
        t.closeOptional = t.kind == Kind::ShortColor;
    } else if (custom && (t.custom = custom->find(t.name))) {
        t.kind = Kind::Custom;
        t.paired = t.custom->paired;
    } else {
        return false;
    }
    if (t.closing && !t.paired) return false;
    return acceptValue(t, hasValue);
}

/// Matches each closing tag with the innermost open tag of its name still unclosed.
void pairTags(std::vector<Token>& tokens) {
    std::vector<int> open;
    for (int k = 0; k < static_cast<int>(tokens.size()); ++k) {
        Token& t = tokens[k];
        if (!t.closing) {
            if (t.paired) {
                open.push_back(k);
            } else {
                t.effective = true;
            }
            continue;
        }
        for (int p = static_cast<int>(open.size()) - 1; p >= 0; --p) {
            Token& o = tokens[open[p]];
            if (o.name == t.name) {
                o.partner = k;
                t.partner = open[p];
                o.effective = t.effective = true;
                open.erase(open.begin() + p);
                break;
            }
        }
    }
    for (int k : open) {
        if (tokens[k].closeOptional) tokens[k].effective = true;
    }
}

void resetToBase(TextStyle& style, const TextStyle& base) {
    style.color = base.color;
    style.size = base.size;
    style.lineHeight = base.lineHeight;
    style.bold = base.bold;
    style.italic = base.italic;
}

/// At a closing tag: puts back every field its opening tag changed.
void restoreChanged(TextStyle& style, const TextStyle& before, const TextStyle& after) {
    if (!(after.color == before.color)) style.color = before.color;
    if (after.size != before.size) style.size = before.size;
    if (after.lineHeight != before.lineHeight) style.lineHeight = before.lineHeight;
    if (after.bold != before.bold) style.bold = before.bold;
    if (after.italic != before.italic) style.italic = before.italic;
    if (after.event != before.event) style.event = before.event;
    if (after.link != before.link) style.link = before.link;
}

/// Applies an opening or single tag; false when a custom handler refuses its value.
bool applyTag(const Token& t, TextStyle& style, const TextStyle& base, ParsedText& out) {
    switch (t.kind) {
        case Kind::Bold:
            style.bold = true;
            return true;
        case Kind::Italic:
            style.italic = true;
            return true;
        case Kind::Color:
        case Kind::ShortColor:
            style.color = t.color;
            return true;
        case Kind::Size: {
            float size = t.number;
            if (t.percent) {
                size = base.size * t.number / 100.0f;
            } else if (!t.value.empty() && (t.value[0] == '+' || t.value[0] == '-')) {
                size = base.size + t.number;
            }
            if (!(size > 0)) return false;
            style.size = size;
            return true;
        }
        case Kind::LineHeight: {
            const float h = t.percent ? style.size * t.number / 100.0f : t.number;
            if (!(h > 0)) return false;
            style.lineHeight = h;
            return true;
        }
        case Kind::Link:
            style.link = out.linkIndex(t.value);
            return true;
        case Kind::Event:
            style.event = out.eventIndex(t.value);
            return true;
        case Kind::Clear:
            resetToBase(style, base);
            return true;
        case Kind::Custom: {
            TagContext context{t.value, style, base, out};
            return t.custom->apply(context);
        }
    }
    return false;
}

}  // namespace

int ParsedText::eventIndex(std::string_view text) {
    for (size_t k = 0; k < eventTexts.size(); ++k) {
        if (eventTexts[k] == text) return static_cast<int>(k);
    }
    eventTexts.emplace_back(text);
    return static_cast<int>(eventTexts.size()) - 1;
}

int ParsedText::linkIndex(std::string_view id) {
    for (size_t k = 0; k < linkIds.size(); ++k) {
        if (linkIds[k] == id) return static_cast<int>(k);
    }
    linkIds.emplace_back(id);
    return static_cast<int>(linkIds.size()) - 1;
}

std::string ParsedText::visibleText() const {
    std::string s;
    for (const auto& c : characters) appendUtf8(s, c.character);
    return s;
}

ParsedText parseRichText(std::string_view text, const TextStyle& base, const TagRegistry* custom) {
    const std::u32string cps = decodeUtf8(text);
    const int n = static_cast<int>(cps.size());

    std::vector<Token> tokens;
    for (int i = 0; i < n; ++i) {
        if (cps[i] != '<') continue;
        Token t;
        if (readTag(cps, i, custom, t)) {
            i = t.end - 1;
            tokens.push_back(std::move(t));
        }
    }
    pairTags(tokens);

    ParsedText out;
    out.characters.reserve(cps.size());
    TextStyle style = base;
    // Style before and after each opening tag, read back at its closing tag.
    std::vector<std::pair<TextStyle, TextStyle>> opened(tokens.size());
    size_t next = 0;
    for (int i = 0; i < n; ++i) {
        if (next < tokens.size() && tokens[next].begin == i) {
            Token& t = tokens[next];
            const size_t k = next++;
            if (t.effective) {
                if (t.closing) {
                    const auto& [before, after] = opened[static_cast<size_t>(t.partner)];
                    restoreChanged(style, before, after);
                    i = t.end - 1;
                    continue;
                }
                TextStyle before = style;
                if (applyTag(t, style, base, out)) {
                    opened[k] = {before, style};
                    i = t.end - 1;
                    continue;
                }
                style = before;
                t.effective = false;
                if (t.partner >= 0) tokens[static_cast<size_t>(t.partner)].effective = false;
            }
        }
        out.characters.push_back({cps[i], i, style});
    }
    return out;
}

}  // namespace engine
