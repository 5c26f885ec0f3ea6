#include "engine/core/number_text.h"

#include <gtest/gtest.h>

#include <clocale>

namespace {

TEST(FloatText, ShortestFormWithoutTrailingZeros) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {20.0f, "20"},  {0.25f, "0.25"}, {2.5f, "2.5"},        {-3.0f, "-3"},
        {0.1f, "0.1"},  {1.0f / 3.0f, "0.3333333"}, {1234567.0f, "1234567"},
        {0.0f, "0"},    {1e-8f, "1E-08"}, {12345678.0f, "1.234568E+07"},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::floatText(c.value), c.text) << c.value;
}

TEST(ParseDecimal, IgnoresLocaleAndRejectsGarbage) {
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    EXPECT_EQ(engine::parseDecimal("2.5"), 2.5);
    EXPECT_EQ(engine::parseDecimal(" -0.75 "), -0.75);
    EXPECT_EQ(engine::parseDecimal("+3"), 3.0);
    EXPECT_FALSE(engine::parseDecimal("2,5"));
    EXPECT_FALSE(engine::parseDecimal(""));
    EXPECT_FALSE(engine::parseDecimal("1.5x"));
    EXPECT_FALSE(engine::parseDecimal("+-3")) << "one sign only";
    EXPECT_FALSE(engine::parseInt("+-3"));
    EXPECT_EQ(engine::parseInt(" +42 "), 42);
    std::setlocale(LC_NUMERIC, "C");
}

}  // namespace
