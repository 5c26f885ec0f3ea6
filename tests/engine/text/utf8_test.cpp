/*
 * Drives decodeUtf8 over a table of valid and malformed bytes, then checks that encoded text
 * decodes back unchanged.
 */
#include "engine/text/utf8.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf8, DecodesAndReplacesMalformedBytes) {
    struct Case {
        const char* name;
        std::string bytes;
        std::u32string expected;
    };
    // Each malformed sequence gives one U+FFFD, not one per byte. Some literals are split because
    // a hex escape would swallow a following A or b as another digit.
    const Case cases[] = {
        {"ascii", "Ab1", U"Ab1"},
        {"cyrillic", "\xD0\x96\xD0\xB6", U"Жж"},
        {"four byte", "\xF0\x9F\x98\x80", U"\U0001F600"},
        {"lone continuation",
         "a\x80"
         "b",
         U"a\uFFFDb"},
        {"truncated lead keeps next ascii",
         "\xD0"
         "A",
         U"\uFFFDA"},
        {"truncated at end", "x\xE2\x82", U"x\uFFFD"},
        {"overlong", "\xC0\xAF", U"\uFFFD"},
        {"surrogate", "\xED\xA0\x80", U"\uFFFD"},
        {"above range", "\xF4\x90\x80\x80", U"\uFFFD"},
        {"invalid lead",
         "\xFF"
         "z",
         U"\uFFFDz"},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::decodeUtf8(c.bytes), c.expected) << c.name;
}

TEST(Utf8, EncodeRoundTrips) {
    const std::u32string text = U"Hi Привет \U0001F600 \u00E9";
    EXPECT_EQ(engine::decodeUtf8(engine::encodeUtf8(text)), text);
    EXPECT_EQ(engine::utf8(U'Ж'), "\xD0\x96");
    // A surrogate has no UTF-8 form, so U+FFFD comes out as EF BF BD.
    EXPECT_EQ(engine::utf8(0xD800), "\xEF\xBF\xBD");
}

}  // namespace
