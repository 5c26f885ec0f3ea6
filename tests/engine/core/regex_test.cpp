/*
 * Checks Regex by comparing complete output strings. A bad pattern still gives an object, but its
 * valid() is false and its search and replaceAll return false. replaceAll delivers its text
 * through an out parameter, which keeps its old content when the call fails.
 */
#include <gtest/gtest.h>

#include "engine/core/regex.h"

namespace {

using engine::Regex;

TEST(RegexTest, ReplacementsReferToNamedGroups) {
    struct Case {
        const char* name;
        const char* pattern;
        const char* replacement;
        const char* subject;
        const char* expected;
    };
    // In the first case k=v binds a to k and b to v, giving [v|k]; the x and y outside the matches
    // are copied. $$ stands for one literal dollar.
    const Case cases[] = {
        {"named groups swap", "<(?<a>\\w+)=(?<b>.+?)>", "[${b}|${a}]", "x<k=v>y<m=n>", "x[v|k]y[n|m]"},
        {"lazy group ends at the first '>'", "<(?<a>k)=(?<b>.+?)>", "(${b})", "<k=1>2>", "(1)2>"},
        {"no line break in '.'", "<(?<a>k)=(?<b>.+?)>", "X", "<k=a\nb>", "<k=a\nb>"},
        {"numbered group and a dollar", "(a+)", "$1$$", "baab", "baa$b"},
        {"no match keeps the subject", "z", "y", "abc", "abc"},
        {"dot takes a whole Cyrillic letter", "<(.)>", "[$1]", "<ж>", "[ж]"},
        {"case matters", "link", "X", "LINK link", "LINK X"},
    };
    for (const Case& c : cases) {
        Regex re(c.pattern);
        ASSERT_TRUE(re.valid()) << c.name << ": " << re.error();
        std::string out;
        ASSERT_TRUE(re.replaceAll(c.subject, c.replacement, out)) << c.name;
        EXPECT_EQ(out, c.expected) << c.name;
    }
}

TEST(RegexTest, BadPatternsAndReplacementsFailWithAReason) {
    Regex broken("(?<a>x");
    EXPECT_FALSE(broken.valid());
    EXPECT_NE(broken.error().find("(?<a>x"), std::string::npos) << broken.error();
    std::string out = "kept";
    EXPECT_FALSE(broken.replaceAll("x", "y", out));
    EXPECT_EQ(out, "kept");
    EXPECT_FALSE(broken.search("x"));

    // The pattern is good and matches, so the fault lies in the replacement alone.
    Regex re("(?<a>x)");
    std::string failure;
    EXPECT_FALSE(re.replaceAll("x", "${nope}", out, &failure));
    EXPECT_EQ(out, "kept");
    EXPECT_FALSE(failure.empty());
}

TEST(RegexTest, BytesThatAreNotUtf8AreKeptAndNeverMatched) {
    Regex re("<(?<a>k)=(?<b>.+?)>");
    // A hex escape takes in all hex digits that follow, so the character after \xff must not be
    // one.
    std::string subject = "\xff<k=a>\xfe";
    std::string out;
    ASSERT_TRUE(re.replaceAll(subject, "[${b}]", out));
    EXPECT_EQ(out, "\xff[a]\xfe");
    // The group would have to take in the stray byte, so nothing matches; that still counts as
    // success and hands back the subject.
    std::string inside = "<k=\xff>";
    ASSERT_TRUE(re.replaceAll(inside, "[${b}]", out));
    EXPECT_EQ(out, inside);
}

TEST(RegexTest, EscapedTextMatchesOnlyItself) {
    for (const char* text : {"a.b", "(x)|y*", "back\\slash", "$1{2}", "ж+", "plain"}) {
        Regex re("^" + engine::escapeRegex(text) + "$");
        ASSERT_TRUE(re.valid()) << text << ": " << re.error();
        EXPECT_TRUE(re.search(text)) << text;
        EXPECT_FALSE(re.search(std::string(text) + "!")) << text;
        std::string out;
        // Unescaped, the $1 in one of the texts would be read as a group reference.
        ASSERT_TRUE(re.replaceAll(text, engine::escapeReplacement(text), out));
        EXPECT_EQ(out, text);
    }
    EXPECT_FALSE(Regex("^" + engine::escapeRegex("a.b") + "$").search("axb"));
}

}  // namespace
