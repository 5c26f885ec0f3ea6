/*
 * Checks in one table how a dialogue value holding nothing, a number, a boolean or text reads as a
 * number, an integer, a boolean and text; the loop compares all four readings for each row.
 */
#include "dialogue/value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using dialogue::Value;

TEST(DialogueValue, ConversionsFollowTheNumberRules) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        Value value;
        double number;
        int integer;
        bool boolean;
        const char* text;
    };
    // Text is parsed as a number before it is truncated, so "7.9" reads 7. "TRUE" is no number and
    // reads 0, yet it is true as a boolean. 1e20 does not fit an int and becomes the largest one.
    const Case cases[] = {
        {"nothing reads as zero values", Value(), 0, 0, false, ""},
        {"integral number has no fraction in text", Value(10.0), 10, 10, true, "10"},
        {"fraction keeps its digits", Value(2.5), 2.5, 2, true, "2.5"},
        {"negative truncates toward zero", Value(-2.7), -2.7, -2, true, "-2.7"},
        {"NaN reads 0 as integer and false", Value(nan), nan, 0, false, "NaN"},
        {"huge number clamps", Value(1e20), 1e20, std::numeric_limits<int>::max(), true, "1E+20"},
        {"true", Value(true), 1, 1, true, "true"},
        {"false", Value(false), 0, 0, false, "false"},
        {"numeric text parses", Value("7.9"), 7.9, 7, true, "7.9"},
        {"other text reads 0", Value("abc"), 0, 0, false, "abc"},
        {"text TRUE in any case", Value("TRUE"), 0, 0, true, "TRUE"},
        {"text zero is false", Value("0"), 0, 0, false, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // NaN is unequal even to itself, so an equality check would fail on the right answer.
        if (std::isnan(c.number))
            EXPECT_TRUE(std::isnan(c.value.asNumber()));
        else
            EXPECT_DOUBLE_EQ(c.value.asNumber(), c.number);
        EXPECT_EQ(c.value.asInt(), c.integer);
        EXPECT_EQ(c.value.asBool(), c.boolean);
        EXPECT_EQ(c.value.asText(), c.text);
    }
}
