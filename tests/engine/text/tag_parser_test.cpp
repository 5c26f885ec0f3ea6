/*
 * Checks how tagged text turns into styled characters. The parser takes the input, a base style
 * and optionally a registry of custom tags, and returns the visible characters, each with its
 * style and its index in the tagged input, along with tables of event texts and link ids that the
 * styles refer to by number. A tag that is accepted disappears and changes the style; one that is
 * refused stays in the output as ordinary characters. The registry and the colour text parser are
 * tested here as well.
 */
#include "engine/text/tag_parser.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/text/tag_registry.h"

namespace {

using engine::Color;
using engine::parseRichText;
using engine::TextStyle;

// Relative values in the tests are worked out from this style: size 24 makes 50% equal 12 and 200%
// equal 48, and white is what a closed or cleared colour returns to.
TextStyle base() {
    TextStyle s;
    s.size = 24;
    s.color = Color::white();
    return s;
}

TEST(TagParser, KnownTagsVanishAndBadTagsStayAsText) {
    struct Case {
        const char* name;
        const char* input;
        const char* visible;
    };
    // A paired tag vanishes only when both halves are present and valid, so a refused opening
    // leaves its closing visible too. A closing tag takes the nearest open one: in "<b>a<b>b</b>"
    // it pairs with the second <b>, and the first stays as text. The short colour tag is the
    // exception, working with or without a closing.
    const Case cases[] = {
        {"plain text", "plain", "plain"},
        {"bold pair", "<b>bold</b>", "bold"},
        {"unknown tag", "<unknown>x</unknown>", "<unknown>x</unknown>"},
        {"closing without opening", "</b>x", "</b>x"},
        {"opening never closed", "<b>x", "<b>x"},
        {"inner pair closes, outer stays", "<b>a<b>b</b>", "<b>ab"},
        {"bad colour value", "<color=nocolour>x</color>", "<color=nocolour>x</color>"},
        {"colour tag without value", "<color>x</color>", "<color>x</color>"},
        {"short colour needs no closing", "<c=blue>x", "x"},
        {"short colour with closing", "<c=blue>x</c>y", "xy"},
        {"short colour closing alone", "x</c>", "x</c>"},
        {"clear", "a<clear>b", "ab"},
        {"clear takes no value", "<clear=1>a", "<clear=1>a"},
        {"clear has no closing", "a</clear>", "a</clear>"},
        {"event pair", "<e2=link,a>x</e2>", "x"},
        {"event without text", "<e2=>x</e2>", "<e2=>x</e2>"},
        {"link without id", "<link>x</link>", "<link>x</link>"},
        {"crossing tags", "<b>a<i>b</b>c</i>", "abc"},
        {"case-insensitive names", "<B>x</B>", "x"},
        {"less-than signs", "a < b > c", "a < b > c"},
        {"broken opening keeps the rest as text", "<e2=link,a<b>x</e2>", "<e2=link,a<b>x</e2>"},
        {"tag across a line break", "<b\n>x", "<b\n>x"},
        {"size zero", "<size=0>x</size>", "<size=0>x</size>"},
        {"size not a number", "<size=big>x</size>", "<size=big>x</size>"},
        {"quoted value", "<color=\"red\">x</color>", "x"},
        {"bold with value", "<b=1>x</b>", "<b=1>x</b>"},
        {"closing with value", "<b>x</b=1>", "<b>x</b=1>"},
        {"empty name", "<>x</>", "<>x</>"},
        {"unterminated", "x<b", "x<b"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseRichText(c.input, base()).visibleText(), c.visible) << c.name;
    }
}

TEST(TagParser, IndicesCountCodePointsOfTheTaggedText) {
    const auto parsed = parseRichText("<b>При</b>вет", base());
    ASSERT_EQ(parsed.visibleText(), "Привет");
    // The opening tag covers 0 to 2 and the closing tag 6 to 9, which leaves 3 to 5 and 10 to 12
    // for the letters. Each Cyrillic letter counts once although it takes two bytes in UTF-8.
    const int expected[] = {3, 4, 5, 10, 11, 12};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(parsed.characters[k].index, expected[k]) << k;
}

TEST(TagParser, StylesFollowTheTags) {
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1}, white = Color::white();
    struct Expect {
        char32_t character;
        Color color;
        float size;
        bool bold, italic;
        const char* event;  // null: none
    };
    struct Case {
        const char* name;
        const char* input;
        std::vector<Expect> characters;
    };
    // The size forms all start from 24: 50% gives 12, +6 gives 30, -4 gives 20, and a bare 40 is
    // absolute. Where tags cross, a closing restores just the field its own tag set, so </color>
    // turns 'b' white but leaves it at 40. <clear> resets colour and bold yet keeps the event,
    // which ends at its own closing.
    const Case cases[] = {
        {"colour restored at its closing",
         "<color=red>r</color>w",
         {{'r', red, 24, false, false, nullptr}, {'w', white, 24, false, false, nullptr}}},
        {"clear resets a short colour",
         "<c=blue>b<clear>w",
         {{'b', blue, 24, false, false, nullptr}, {'w', white, 24, false, false, nullptr}}},
        {"hex colour", "<color=#0000FF>b</color>", {{'b', blue, 24, false, false, nullptr}}},
        {"bold italic", "<b><i>x</i></b>", {{'x', white, 24, true, true, nullptr}}},
        {"size forms",
         "<size=50%>a</size><size=+6>b</size><size=-4>c</size><size=40>d</size>",
         {{'a', white, 12, false, false, nullptr},
          {'b', white, 30, false, false, nullptr},
          {'c', white, 20, false, false, nullptr},
          {'d', white, 40, false, false, nullptr}}},
        {"crossing tags restore only their own fields",
         "<color=red><size=40>a</color>b</size>c",
         {{'a', red, 40, false, false, nullptr},
          {'b', white, 40, false, false, nullptr},
          {'c', white, 24, false, false, nullptr}}},
        {"clear keeps the event",
         "<e2=x><b>a<clear>b</e2></b>c",
         {{'a', white, 24, true, false, "x"},
          {'b', white, 24, false, false, "x"},
          {'c', white, 24, false, false, nullptr}}},
        {"nested events",
         "<e2=outer>a<e2=inner>b</e2>c</e2>d",
         {{'a', white, 24, false, false, "outer"},
          {'b', white, 24, false, false, "inner"},
          {'c', white, 24, false, false, "outer"},
          {'d', white, 24, false, false, nullptr}}},
        {"rewritten link with style",
         "<e2=link,lab><c=blue>go</e2><clear>!",
         {{'g', blue, 24, false, false, "link,lab"},
          {'o', blue, 24, false, false, "link,lab"},
          {'!', white, 24, false, false, nullptr}}},
    };
    for (const auto& c : cases) {
        const auto parsed = parseRichText(c.input, base());
        // Stops the test on a count mismatch, because the loop below indexes the parsed characters
        // by the expected ones.
        ASSERT_EQ(parsed.characters.size(), c.characters.size()) << c.name;
        for (size_t k = 0; k < c.characters.size(); ++k) {
            const auto& got = parsed.characters[k];
            const auto& want = c.characters[k];
            EXPECT_EQ(got.character, want.character) << c.name << " #" << k;
            EXPECT_EQ(got.style.color, want.color) << c.name << " #" << k;
            EXPECT_FLOAT_EQ(got.style.size, want.size) << c.name << " #" << k;
            EXPECT_EQ(got.style.bold, want.bold) << c.name << " #" << k;
            EXPECT_EQ(got.style.italic, want.italic) << c.name << " #" << k;
            if (want.event) {
                // The event is an index into eventTexts with -1 for none, so it has to be checked
                // before it is used as a subscript.
                ASSERT_GE(got.style.event, 0) << c.name << " #" << k;
                EXPECT_EQ(parsed.eventTexts[got.style.event], want.event) << c.name << " #" << k;
            } else {
                EXPECT_EQ(got.style.event, -1) << c.name << " #" << k;
            }
        }
    }
}

TEST(TagParser, LineHeightAndLinks) {
    // The percentage is taken of the font size, so 200% of 24 is 48. After the closing tag the
    // line height is back to 0, the value of a style without the tag.
    const auto parsed = parseRichText(
        "<line-height=200%>a</line-height><link=one>b</link><link=two>c</link>"
        "<link=one>d</link>e",
        base());
    ASSERT_EQ(parsed.visibleText(), "abcde");
    EXPECT_FLOAT_EQ(parsed.characters[0].style.lineHeight, 48);
    EXPECT_FLOAT_EQ(parsed.characters[1].style.lineHeight, 0);
    // Ids are stored once, in order of first use. The second <link=one> reuses entry 0, so 'b' and
    // 'd' share a link number although they belong to separate tags.
    EXPECT_EQ(parsed.linkIds, (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(parsed.characters[1].style.link, 0);
    EXPECT_EQ(parsed.characters[2].style.link, 1);
    EXPECT_EQ(parsed.characters[3].style.link, 0);
    EXPECT_EQ(parsed.characters[4].style.link, -1);
}

TEST(TagParser, CustomTagsApplyOrStayAsText) {
    engine::TagRegistry tags;
    // Registered as "Shout" but written "shout" in the texts below, so names match regardless of
    // case. Returning false refuses the tag, and both it and its closing are then drawn as text.
    ASSERT_TRUE(tags.registerTag("Shout", {true, [](engine::TagContext& c) {
                                               if (c.value == "bad") return false;
                                               c.style.bold = true;
                                               // Doubles the base size, not the current one, so the
                                               // result is 48 here whatever size tags surround it.
                                               c.style.size = c.base.size * 2;
                                               return true;
                                           }}));
    // The leading false makes a single tag: it applies from where it stands, needs no closing, and
    // a "</wave>" is left as text. eventIndex() supplies the number that later finds "wave" in
    // eventTexts.
    ASSERT_TRUE(tags.registerTag("wave", {false, [](engine::TagContext& c) {
                                              c.style.event = c.text.eventIndex("wave");
                                              return true;
                                          }}));
    struct Case {
        const char* name;
        const char* input;
        const char* visible;
    };
    const Case cases[] = {
        {"paired custom", "<shout>a</shout>b", "ab"},
        {"refused value stays as text with its closing", "<shout=bad>a</shout>",
         "<shout=bad>a</shout>"},
        {"single custom", "<wave>a", "a"},
        {"single custom has no closing", "a</wave>", "a</wave>"},
        {"paired custom never closed", "<shout>a", "<shout>a"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseRichText(c.input, base(), &tags).visibleText(), c.visible) << c.name;
    }
    // The paired tag ends at its closing, so 'b' is plain again at size 24, while the single tag
    // carries on to 'c'.
    const auto parsed = parseRichText("<shout>a</shout>b<wave>c", base(), &tags);
    EXPECT_TRUE(parsed.characters[0].style.bold);
    EXPECT_FLOAT_EQ(parsed.characters[0].style.size, 48);
    EXPECT_FALSE(parsed.characters[1].style.bold);
    EXPECT_FLOAT_EQ(parsed.characters[1].style.size, 24);
    ASSERT_GE(parsed.characters[2].style.event, 0);
    EXPECT_EQ(parsed.eventTexts[parsed.characters[2].style.event], "wave");
    // Without the registry the same tags are unknown and drawn.
    EXPECT_EQ(parseRichText("<wave>a", base()).visibleText(), "<wave>a");
}

TEST(TagRegistry, RejectsBuiltinAndMalformedNames) {
    engine::LogCapture log;
    engine::TagRegistry tags;
    // Accepts any tag, so the refusals below come from the name or from a missing handler. "E2" is
    // refused as well as "b", which shows that the built-in names are compared without regard to
    // case.
    auto handler = [](engine::TagContext&) { return true; };
    EXPECT_FALSE(tags.registerTag("b", {true, handler}));
    EXPECT_FALSE(tags.registerTag("E2", {true, handler}));
    EXPECT_FALSE(tags.registerTag("bad name", {true, handler}));
    EXPECT_FALSE(tags.registerTag("nohandler", {true, {}}));
    // One error for each of the four refusals above.
    EXPECT_EQ(log.count(engine::LogLevel::Error, "not registered"), 4);
    EXPECT_TRUE(tags.registerTag("mine", {true, handler}));
    // Removal ignores case too. The second attempt finds nothing left and returns false.
    EXPECT_TRUE(tags.unregisterTag("MINE"));
    EXPECT_FALSE(tags.unregisterTag("mine"));
}

TEST(ColorText, NamesAndHexForms) {
    struct Case {
        const char* text;
        std::optional<Color> color;
    };
    // Hex colours have 3, 4, 6 or 8 digits, the fourth or last pair being alpha. "#f00" is the
    // short form of FF0000, "#0000" is black with alpha 0, and "#FFFFFF00" is white with alpha 0.
    // Five digits, a non-hex digit, an empty text and a name that merely begins like a known one
    // give no colour.
    const Case cases[] = {
        {"blue", Color{0, 0, 1, 1}},
        {"RED", Color{1, 0, 0, 1}},
        {"#00FF00", Color{0, 1, 0, 1}},
        {"#f00", Color{1, 0, 0, 1}},
        {"#FFFFFF00", Color{1, 1, 1, 0}},
        {"#0000", Color{0, 0, 0, 0}},
        {"#12345", std::nullopt},
        {"#GG0000", std::nullopt},
        {"", std::nullopt},
        {"bluish", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::parseColorText(c.text), c.color) << c.text;
}

}  // namespace
