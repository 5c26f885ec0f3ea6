/*
 * Checks where each character, line and link box of a text ends up. Tagged text is parsed and then
 * laid out under settings that give the font, size, box, wrapping and alignment; the result holds
 * characters, lines that refer to them by half-open ranges, and link boxes. Coordinates grow
 * upward, and the fixture's box has its top at 0, so lines run down into negative y. Expected
 * values come from SDL2_ttf, from the font's own metrics or from a second, simpler layout, which
 * keeps the tests free of fixed pixel numbers.
 */
#include "engine/text/text_layout.h"

#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/text/font.h"
#include "engine/text/utf8.h"
#include "font_fixture.h"

namespace {

using engine::HorizontalAlignment;
using engine::LaidOutText;
using engine::Vec2;
using engine::VerticalAlignment;
using engine::testing::FontTest;

// Rebuilds one line's text from its character range, whose end is exclusive. An empty line has an
// empty range and gives an empty string.
std::string lineText(const LaidOutText& t, int line) {
    std::string s;
    for (int i = t.lines[line].firstCharacter; i < t.lines[line].endCharacter; ++i)
        engine::appendUtf8(s, t.characters[i].character);
    return s;
}

class TextLayoutTest : public FontTest {};

TEST_F(TextLayoutTest, UntaggedPositionsAgreeWithSdlTtfMeasurement) {
    // The mix covers Cyrillic and letter pairs such as "AV" and "To", which kerning would draw
    // together; a difference in spacing between the two sides would add up along the prefix.
    const char* texts[] = {"Hello, World!", "The quick brown fox jumps over the lazy dog",
                           "Съешь же ещё этих мягких французских булок", "AVATAR To Ty"};
    for (int size : {13, 24, 48}) {
        TTF_Font* ttf = engine::testing::FontTest::family_->font(false, false, size)->handle();
        for (const char* text : texts) {
            const LaidOutText t = lay(text, settings(static_cast<float>(size)));
            const std::u32string cps = engine::decodeUtf8(text);
            // One character is expected per code point, and the prefix loop relies on it when it
            // pairs code point k with character k - 1.
            ASSERT_EQ(t.characters.size(), cps.size()) << text;
            // Each prefix measured by SDL2_ttf alone ends where our last character's cell ends
            // (SDL2_ttf adds the last glyph's overhang of a pixel or two).
            for (size_t k = 1; k <= cps.size(); ++k) {
                // The prefix is cut in code points and encoded afterwards, so a two-byte Cyrillic
                // letter is not split in the middle.
                const std::string prefix = engine::encodeUtf8(cps.substr(0, k));
                int w = 0, h = 0;
                TTF_SizeUTF8(ttf, prefix.c_str(), &w, &h);
                EXPECT_NEAR(t.characters[k - 1].bottomRight.x, static_cast<float>(w), 2.0f)
                    << text << " at " << size << " px, prefix " << k;
            }
            EXPECT_EQ(t.lines.size(), 1u);
            EXPECT_FLOAT_EQ(t.lines[0].height, static_cast<float>(TTF_FontLineSkip(ttf)));
        }
    }
}

TEST_F(TextLayoutTest, StyleOnlyTagsLeavePositionsAsInPlainText) {
    struct Case {
        const char* tagged;
        const char* plain;
    };
    const Case cases[] = {
        {"Hello <color=red>World</color>!", "Hello World!"},
        {"<c=blue>see</c> <link=a>this link</link> now", "see this link now"},
        {"<e2=link,a><c=blue>При</e2><clear>вет мир", "Привет мир"},
        {"a <unknown>b", "a <unknown>b"},
    };
    // Positions are compared exactly, without a tolerance: colour, link and event tags must not
    // disturb the arithmetic at all, even where a tag splits a word as in "При" and "вет".
    for (const auto& c : cases) {
        const LaidOutText tagged = lay(c.tagged);
        const LaidOutText plain = lay(c.plain);
        ASSERT_EQ(tagged.characters.size(), plain.characters.size()) << c.tagged;
        for (size_t k = 0; k < plain.characters.size(); ++k) {
            EXPECT_EQ(tagged.characters[k].character, plain.characters[k].character) << c.tagged;
            EXPECT_EQ(tagged.characters[k].position, plain.characters[k].position)
                << c.tagged << " #" << k;
            EXPECT_EQ(tagged.characters[k].bottomRight, plain.characters[k].bottomRight)
                << c.tagged << " #" << k;
        }
    }
}

TEST_F(TextLayoutTest, CellsSitOnTheLineAndAdvanceByGlyph) {
    const LaidOutText t = lay("Жук ест");
    ASSERT_EQ(t.characters.size(), 7u);
    engine::Font* font = family_->font(false, false, 24);
    // Carries the right edge of one cell to the left edge of the next, so cells must touch without
    // gaps or overlap. Each is as wide as its glyph's advance.
    float x = 0;
    for (const auto& c : t.characters) {
        EXPECT_FLOAT_EQ(c.position.x, x);
        EXPECT_FLOAT_EQ(c.bottomRight.x - c.position.x,
                        static_cast<float>(font->glyph(c.character).advance));
        // A cell's position is its lower left corner at the bottom of the line, not on the
        // baseline; adding the line height reaches the line's top.
        EXPECT_FLOAT_EQ(c.position.y, t.lines[0].bottom());
        EXPECT_FLOAT_EQ(c.bottomRight.y, c.position.y);
        EXPECT_FLOAT_EQ(c.position.y + t.lineHeights()[0], t.lines[0].top);
        EXPECT_FALSE(c.replaced);
        x = c.bottomRight.x;
    }
    EXPECT_FALSE(t.characters[3].visible);  // the space
    EXPECT_FLOAT_EQ(t.lines[0].top, 0);
    // The line starts at 0 and y grows upward, so the baseline is the font's ascent below it,
    // hence negative.
    EXPECT_FLOAT_EQ(t.lines[0].baseline, -static_cast<float>(font->ascent()));
    // The ink quad of 'Ж' stands on the baseline inside its cell.
    const auto& q = t.characters[0].quad;
    EXPECT_FLOAT_EQ(q.bottomLeft.y, t.lines[0].baseline);
    EXPECT_GT(q.topLeft.y, t.lines[0].baseline);
    EXPECT_GE(q.bottomLeft.x, t.characters[0].position.x);
}

TEST_F(TextLayoutTest, ScaledTextScalesEveryPosition) {
    const char* text = "Scale <b>me</b>, Юля\nsecond <link=k>line</link>";
    // Both boxes have their top at 0 and are the same 10 pixels high once scaled, so unitsPerPixel
    // is the only real difference. The text is taller than the box, and both lines are still laid
    // out.
    engine::TextSettings unit = settings(24, 0);
    unit.box = {0, -10, 0, 10};
    engine::TextSettings world = unit;
    world.unitsPerPixel = 0.01f;
    world.box = {0, -0.1f, 0, 0.1f};
    const LaidOutText a = lay(text, unit);
    const LaidOutText b = lay(text, world);
    ASSERT_EQ(a.characters.size(), b.characters.size());
    for (size_t k = 0; k < a.characters.size(); ++k) {
        EXPECT_NEAR(b.characters[k].position.x, a.characters[k].position.x * 0.01f, 1e-5f);
        EXPECT_NEAR(b.characters[k].position.y, a.characters[k].position.y * 0.01f, 1e-5f);
        EXPECT_NEAR(b.characters[k].bottomRight.x, a.characters[k].bottomRight.x * 0.01f, 1e-5f);
    }
    ASSERT_EQ(b.lines.size(), 2u);
    EXPECT_NEAR(b.lineHeights()[1], a.lineHeights()[1] * 0.01f, 1e-6f);
    ASSERT_EQ(b.linkBoxes.size(), 1u);
    EXPECT_NEAR(b.linkBoxes[0].rect.width, a.linkBoxes[0].rect.width * 0.01f, 1e-5f);
    EXPECT_NEAR(b.linkBoxes[0].rect.height, a.linkBoxes[0].rect.height * 0.01f, 1e-6f);

    // A doubled font size roughly doubles widths (hinting rounds each glyph to a pixel) and
    // raises the line; a size tag does the same for its characters only.
    const LaidOutText big = lay("Привет world", settings(48));
    const LaidOutText small = lay("Привет world", settings(24));
    const float wide = big.characters.back().bottomRight.x;
    const float narrow = small.characters.back().bottomRight.x;
    // Allows one pixel per character, 12 for this text, for the rounding of each glyph's advance.
    EXPECT_NEAR(wide, 2 * narrow, static_cast<float>(small.characters.size()));
    EXPECT_GT(big.lineHeights()[0], 1.9f * small.lineHeights()[0]);
    // The tallest character decides the height of the line, so a few letters at 48 give it the
    // full height of a line set at 48.
    const LaidOutText mixed = lay("ab<size=48>Привет</size>cd");
    EXPECT_FLOAT_EQ(mixed.lineHeights()[0], big.lineHeights()[0]);
    EXPECT_FLOAT_EQ(mixed.characters[2].bottomRight.x - mixed.characters[2].position.x,
                    big.characters[0].bottomRight.x - big.characters[0].position.x);
}

TEST_F(TextLayoutTest, WrapsAtSpacesAndSplitsLongWords) {
    // Just wide enough for "one two": its right edge plus one unit of slack, so the text itself
    // does not wrap but any further word does.
    const float width = lay("one two").characters.back().bottomRight.x + 1;
    struct Case {
        const char* name;
        const char* text;
        std::vector<std::string> lines;
    };
    // The space a line breaks at is dropped, while extra spaces before it stay on the line: of the
    // three after "two", two remain. A "\r\n" is one break and leaves no character. The empty list
    // marks the word that has to be split, where the exact split depends on the font.
    const Case cases[] = {
        {"fits", "one two", {"one two"}},
        {"wraps at the last space that fits", "one two three", {"one two", "three"}},
        {"spaces run on at the line end", "one two   three", {"one two  ", "three"}},
        {"explicit break", "one\ntwo", {"one", "two"}},
        {"windows break", "one\r\ntwo", {"one", "two"}},
        {"empty line between", "a\n\nb", {"a", "", "b"}},
        {"final break opens a line", "a\n", {"a", ""}},
        {"word longer than the line", "onetwothreefour", {}},
    };
    for (const auto& c : cases) {
        const LaidOutText t = lay(c.text, settings(24, width));
        // Without exact lines to compare, the split is judged by its rules: more than one line,
        // none wider than the box, and the lines joined together give back the word with nothing
        // lost.
        if (c.lines.empty()) {
            ASSERT_GT(t.lines.size(), 1u) << c.name;
            std::string joined;
            for (size_t l = 0; l < t.lines.size(); ++l) {
                EXPECT_LE(t.lines[l].width, width) << c.name;
                joined += lineText(t, static_cast<int>(l));
            }
            EXPECT_EQ(joined, c.text) << c.name;
            continue;
        }
        ASSERT_EQ(t.lines.size(), c.lines.size()) << c.name;
        for (size_t l = 0; l < c.lines.size(); ++l) {
            EXPECT_EQ(lineText(t, static_cast<int>(l)), c.lines[l]) << c.name << " line " << l;
            EXPECT_FLOAT_EQ(t.lines[l].left, 0) << c.name;
            if (l > 0) {
                // Lines are stacked without gaps, each starting where the one above ends.
                EXPECT_FLOAT_EQ(t.lines[l].top, t.lines[l - 1].bottom()) << c.name;
            }
        }
    }
    // The space a line wraps at is not a character: the index jumps over it.
    const LaidOutText t = lay("one two three", settings(24, width));
    // In "one two three" the last 'o' of "two" has index 6, the dropped space has 7 and the 't' of
    // "three" has 8. The characters are neighbours in the list although their indices are not.
    const auto& first = t.characters[t.lines[1].firstCharacter];
    EXPECT_EQ(first.character, U't');
    EXPECT_EQ(first.index, 8);
    EXPECT_EQ(t.characters[t.lines[1].firstCharacter - 1].index, 6);
    EXPECT_FLOAT_EQ(first.position.x, 0);
}

TEST_F(TextLayoutTest, WrappingIsGreedyAndKeepsEveryWord) {
    const std::string paragraph =
        "Rich text wraps at spaces, and each line takes as many words as fit: Съешь же ещё "
        "этих мягких французских булок, да выпей чаю. The end.";
    // Measures a string on one unwrapped line, as a reference for the wrapped lines. Text that
    // produces no lines counts as width 0.
    auto widthOf = [&](const std::string& s) {
        const LaidOutText t = lay(s);
        return t.lines.empty() ? 0.0f : t.lines[0].width;
    };
    for (float width : {180.0f, 250.0f, 333.0f}) {  // wider than the longest word
        const LaidOutText t = lay(paragraph, settings(24, width));
        ASSERT_GT(t.lines.size(), 2u) << width;
        std::string joined;
        for (size_t l = 0; l < t.lines.size(); ++l) {
            const std::string line = lineText(t, static_cast<int>(l));
            EXPECT_LE(t.lines[l].width, width) << width << ": " << line;
            EXPECT_NEAR(t.lines[l].width, widthOf(line), 1e-3f) << width << ": " << line;
            // This is the greedy rule: the line together with a space and the next line's first
            // word must be too wide, or that word should have been taken up. If the next line is a
            // single word, find() returns npos and substr() takes all of it. The last line has no
            // successor and is skipped.
            if (l + 1 < t.lines.size()) {
                const std::string next = lineText(t, static_cast<int>(l + 1));
                const std::string firstWord = next.substr(0, next.find(' '));
                EXPECT_GT(widthOf(line + " " + firstWord), width) << width << ": " << line;
            }
            // Puts back the one space dropped at each wrap, so the joined lines must equal the
            // paragraph exactly. A word split across lines would gain a space here and fail.
            joined += (l ? " " : "") + line;
        }
        EXPECT_EQ(joined, paragraph) << width;
    }
}

TEST_F(TextLayoutTest, AlignsLinesInTheBox) {
    const float boxW = 300, boxH = 200;
    // Line widths and heights are taken from a plain layout first, since alignment moves lines
    // without resizing them.
    const LaidOutText plain = lay("ab\nabcd");
    const float w0 = plain.lines[0].width, w1 = plain.lines[1].width;
    const float total = plain.lineHeights()[0] + plain.lineHeights()[1];
    struct Case {
        HorizontalAlignment h;
        VerticalAlignment v;
        float left0, left1, top;
    };
    // The box spans x from 10 to 310 and y from 20 to 220. Top alignment therefore starts at 220,
    // middle puts the first line's top half the text height above the centre at 120, and bottom
    // puts it the full text height above 20. Each line is aligned by its own width, which is why
    // left0 and left1 differ.
    const Case cases[] = {
        {HorizontalAlignment::Left, VerticalAlignment::Top, 10, 10, 220},
        {HorizontalAlignment::Center, VerticalAlignment::Middle, 10 + (boxW - w0) / 2,
         10 + (boxW - w1) / 2, 20 + boxH / 2 + total / 2},
        {HorizontalAlignment::Right, VerticalAlignment::Bottom, 10 + boxW - w0, 10 + boxW - w1,
         20 + total},
    };
    for (const auto& c : cases) {
        engine::TextSettings s = settings();
        s.box = {10, 20, boxW, boxH};
        s.alignment = c.h;
        s.verticalAlignment = c.v;
        const LaidOutText t = lay("ab\nabcd", s);
        ASSERT_EQ(t.lines.size(), 2u);
        EXPECT_FLOAT_EQ(t.lines[0].left, c.left0) << static_cast<int>(c.h);
        EXPECT_FLOAT_EQ(t.lines[1].left, c.left1) << static_cast<int>(c.h);
        EXPECT_FLOAT_EQ(t.characters[0].position.x, c.left0);
        EXPECT_FLOAT_EQ(t.lines[0].top, c.top) << static_cast<int>(c.v);
    }
}

// The spaces remain characters but do not count towards the width used for alignment; otherwise
// the second word would sit three spaces further left.
TEST_F(TextLayoutTest, TrailingSpacesDoNotShiftRightAlignedLines) {
    engine::TextSettings s = settings(24, 300);
    s.alignment = HorizontalAlignment::Right;
    const LaidOutText a = lay("word", s);
    const LaidOutText b = lay("word   ", s);
    EXPECT_FLOAT_EQ(a.characters[0].position.x, b.characters[0].position.x);
}

TEST_F(TextLayoutTest, LineHeightsFollowFontAndTags) {
    engine::Font* font = family_->font(false, false, 24);
    // Five lines: plain, fixed height, larger font, empty, plain. The fixed height replaces the
    // font's own line skip even though the text stays at size 24, and the empty line has no
    // character to measure, so it takes the base font's height.
    const LaidOutText t = lay("one\n<line-height=40>two</line-height>\n<size=48>3</size>\n\nend");
    ASSERT_EQ(t.lines.size(), 5u);
    const auto heights = t.lineHeights();
    EXPECT_FLOAT_EQ(heights[0], static_cast<float>(font->lineSkip()));
    EXPECT_FLOAT_EQ(heights[1], 40);
    EXPECT_FLOAT_EQ(heights[2], static_cast<float>(family_->font(false, false, 48)->lineSkip()));
    EXPECT_FLOAT_EQ(heights[3], static_cast<float>(font->lineSkip()));  // empty line
    // Tops descend from 0 by the height of each line before, so a wrong height on one line also
    // shows on those below it.
    float top = 0;
    for (size_t l = 0; l < t.lines.size(); ++l) {
        EXPECT_FLOAT_EQ(t.lines[l].top, top) << l;
        top -= heights[l];
    }
}

TEST_F(TextLayoutTest, TruncateDropsLinesBelowTheBox) {
    engine::TextSettings s = settings();
    const float line = static_cast<float>(family_->font(false, false, 24)->lineSkip());
    // Room for two and a half lines. The third would end half a line below the box, so it is
    // dropped whole, together with its character, instead of being cut.
    s.box = {0, 0, 100, line * 2.5f};
    s.overflow = engine::VerticalOverflow::Truncate;
    const LaidOutText t = lay("a\nb\nc", s);
    EXPECT_EQ(t.lines.size(), 2u);
    EXPECT_TRUE(t.truncated);
    EXPECT_EQ(t.characters.size(), 2u);
    s.overflow = engine::VerticalOverflow::Overflow;
    EXPECT_EQ(lay("a\nb\nc", s).lines.size(), 3u);
}

TEST_F(TextLayoutTest, LinkBoxesCoverRunsPerLine) {
    // Fits "go to the " plus one unit. "distant place" is wider than that, so the link text wraps
    // once before it and once inside it.
    const float lineWidth = lay("go to the ").characters.back().bottomRight.x + 1;
    struct Case {
        const char* name;
        const char* text;
        float width;
        struct Box {
            const char* link;
            int line;
            const char* covered;
        };
        std::vector<Box> boxes;
    };
    const Case cases[] = {
        {"one link, one box", "see <link=a>two words</link> here", 0, {{"a", 0, "two words"}}},
        {"inner tags keep one box", "<link=a>x<b>y</b>z</link>", 0, {{"a", 0, "xyz"}}},
        {"adjacent links",
         "<link=a>ab</link><link=b>cd</link>",
         0,
         {{"a", 0, "ab"}, {"b", 0, "cd"}}},
        {"a wrapped link gives one box per line",
         "go to the <link=far>distant place</link>",
         lineWidth,
         {{"far", 1, "distant"}, {"far", 2, "place"}}},
        {"cyrillic link", "жми <link=ок>сюда</link>", 0, {{"ок", 0, "сюда"}}},
        {"untagged text has none", "no links here", 0, {}},
    };
    for (const auto& c : cases) {
        const LaidOutText t = lay(c.text, settings(24, c.width));
        ASSERT_EQ(t.linkBoxes.size(), c.boxes.size()) << c.name;
        for (size_t k = 0; k < c.boxes.size(); ++k) {
            const auto& box = t.linkBoxes[k];
            const auto& want = c.boxes[k];
            // The box stores the link's number, and the id text is looked up in the layout's
            // table.
            EXPECT_EQ(t.linkIds[box.link], want.link) << c.name;
            EXPECT_EQ(box.line, want.line) << c.name;
            std::string covered;
            for (int i = box.firstCharacter; i < box.endCharacter; ++i)
                engine::appendUtf8(covered, t.characters[i].character);
            EXPECT_EQ(covered, want.covered) << c.name;
            const auto& first = t.characters[box.firstCharacter];
            // endCharacter is exclusive, so the last covered character is the one before it.
            const auto& last = t.characters[box.endCharacter - 1];
            const auto& line = t.lines[box.line];
            EXPECT_FLOAT_EQ(box.rect.x, first.position.x) << c.name;
            EXPECT_FLOAT_EQ(box.rect.x + box.rect.width, last.bottomRight.x) << c.name;
            EXPECT_FLOAT_EQ(box.rect.y, line.bottom()) << c.name;
            // The box takes the full line height, not the height of the ink, so a point above a
            // low letter still counts as on the link.
            EXPECT_FLOAT_EQ(box.rect.height, line.height) << c.name;
            const Vec2 centre{box.rect.x + box.rect.width / 2, box.rect.y + box.rect.height / 2};
            ASSERT_NE(t.linkAt(centre), nullptr) << c.name;
            EXPECT_EQ(*t.linkAt(centre), want.link) << c.name;
        }
    }
    const LaidOutText t = lay("see <link=a>this</link>");
    // The point is on the line but over the 's' of "see", so sharing a line with a link is not
    // enough.
    EXPECT_EQ(t.linkAt(Vec2{t.characters[0].position.x + 1, -5}), nullptr);
    EXPECT_EQ(t.linkAt(Vec2{t.linkBoxes[0].rect.x + 1, 5}), nullptr);  // above the line
}

TEST_F(TextLayoutTest, HitTestingFindsTheCharacterUnderAPoint) {
    const LaidOutText t = lay("Ab\nЖ d");
    // The middle of a character's cell: halfway between its edges, and half a line height above
    // its lower edge. The line number picks the right height.
    auto centre = [&](int i) {
        const auto& c = t.characters[i];
        return Vec2{(c.position.x + c.bottomRight.x) / 2,
                    c.position.y + t.lineHeights()[c.line] / 2};
    };
    struct Case {
        const char* name;
        Vec2 point;
        int character;
    };
    // The line break is no character, so 'Ж' is number 2 and the space after it is 3. A space can
    // be hit although it draws nothing. Points outside the cells give -1 and are not moved to the
    // nearest character, even on the height of a line.
    const Case cases[] = {
        {"first letter", centre(0), 0},
        {"second letter", centre(1), 1},
        {"second line", centre(2), 2},
        {"space", centre(3), 3},
        {"last letter", centre(4), 4},
        {"right of a short line", Vec2{t.characters[1].bottomRight.x + 5, centre(1).y}, -1},
        {"above the text", Vec2{centre(0).x, 1}, -1},
        {"below the text", Vec2{centre(0).x, t.lines[1].bottom() - 1}, -1},
        {"left of the text", Vec2{-1, centre(0).y}, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(t.hitCharacter(c.point), c.character) << c.name;
}

TEST_F(TextLayoutTest, MissingGlyphDrawsTheReplacement) {
    engine::Font* font = family_->font(false, false, 24);
    // Stops early if the font does have this glyph, since the rest of the test would then prove
    // nothing.
    ASSERT_EQ(TTF_GlyphIsProvided32(font->handle(), 0x10FFFD), 0);
    // Four characters: 'a', the code point without a glyph, the control character 1 and 'z'. The
    // hex escape ends before 'z' only because 'z' is not a hex digit.
    const LaidOutText t = lay("a\U0010FFFD\x01z");
    ASSERT_EQ(t.characters.size(), 4u);
    for (int k : {1, 2}) {
        const auto& c = t.characters[k];
        EXPECT_TRUE(c.replaced) << k;
        EXPECT_TRUE(c.visible) << k;
        // The character drawn is kept apart from the one in the text, which character still holds,
        // so a replaced glyph does not change the content. The cell takes the replacement's
        // advance.
        EXPECT_EQ(c.drawn, engine::kReplacementCharacter) << k;
        EXPECT_FLOAT_EQ(c.bottomRight.x - c.position.x,
                        static_cast<float>(font->glyph(engine::kReplacementCharacter).advance));
    }
    EXPECT_EQ(t.characters[1].character, 0x10FFFDu);
    EXPECT_FALSE(t.characters[0].replaced);
}

TEST_F(TextLayoutTest, NoFontLaysOutNothingAndSaysSo) {
    engine::LogCapture log;
    // Left without a font, unlike the fixture's settings. The layout must come back empty and log
    // an error quoting the text, rather than fail.
    engine::TextSettings s;
    const LaidOutText t = lay("hello", s);
    EXPECT_TRUE(t.characters.empty());
    EXPECT_TRUE(log.contains(engine::LogLevel::Error,
                             "Text layout of 'hello' skipped: the text has no font"));
}

}  // namespace
