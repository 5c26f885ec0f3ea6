/*
 * Pins how floats turn into text and which texts parse as numbers, partly under a locale with a
 * decimal comma. That locale belongs to the whole process, so a test that changes it has to set it
 * again before it ends, or later tests inherit it.
 */
#include "engine/core/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <string>

namespace {

TEST(FloatText, ShortestFormWithoutTrailingZeros) {
    struct Case {
        float value;
        const char* text;
    };
    // These cases stop at seven significant digits: 12345678 has eight, so it is rounded and shown
    // with an exponent.
    const Case cases[] = {
        {20.0f, "20"},  {0.25f, "0.25"}, {2.5f, "2.5"},        {-3.0f, "-3"},
        {0.1f, "0.1"},  {1.0f / 3.0f, "0.3333333"}, {1234567.0f, "1234567"},
        {0.0f, "0"},    {1e-8f, "1E-08"}, {12345678.0f, "1.234568E+07"},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::floatText(c.value), c.text) << c.value;
}

TEST(FixedText, ExactlyTheAskedDecimalsWithAPoint) {
    struct Case {
        float value;
        int decimals;
        const char* text;
    };
    // A negative count acts as 0, so 1.25 with -3 gives 1.
    const Case cases[] = {
        {1.5f, 2, "1.50"},   {1.0f, 2, "1.00"},    {0.125f, 2, "0.12"},  // ties to even
        {0.126f, 2, "0.13"}, {-0.5f, 1, "-0.5"},   {2.0f, 0, "2"},
        {1.25f, -3, "1"},    {0.1f, 12, "0.100000001"},  // at most 9 decimals
        {std::numeric_limits<float>::quiet_NaN(), 2, "NaN"},
        {std::numeric_limits<float>::infinity(), 2, "Infinity"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::fixedText(c.value, c.decimals), c.text) << c.value << " " << c.decimals;
    // A locale with a decimal comma changes nothing.
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // Copied, because the next setlocale call may overwrite the string that the pointer refers to.
    const std::string saved = old ? old : "C";
    // Null means the system lacks this locale; the check is then skipped.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) EXPECT_EQ(engine::fixedText(1.5f, 2), "1.50");
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(ParseDecimal, IgnoresLocaleAndRejectsGarbage) {
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    EXPECT_EQ(engine::parseDecimal("2.5"), 2.5);
    EXPECT_EQ(engine::parseDecimal(" -0.75 "), -0.75);
    EXPECT_EQ(engine::parseDecimal("+3"), 3.0);
    // With de_DE in force a locale-aware parser would take the comma as the decimal point.
    EXPECT_FALSE(engine::parseDecimal("2,5"));
    EXPECT_FALSE(engine::parseDecimal(""));
    EXPECT_FALSE(engine::parseDecimal("1.5x"));
    EXPECT_FALSE(engine::parseDecimal("+-3")) << "one sign only";
    EXPECT_FALSE(engine::parseInt("+-3"));
    EXPECT_EQ(engine::parseInt(" +42 "), 42);
    std::setlocale(LC_NUMERIC, "C");
}

}  // namespace
