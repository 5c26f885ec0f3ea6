// Numbers as text, independent of the locale: the float text form and decimal parsing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A float's default text form: '.' separator, shortest form of at most 7 significant digits,
/// no trailing zeros (20 -> "20", 0.25 -> "0.25", 1e-8 -> "1E-08").
std::string floatText(float value);
/// A float with exactly `decimals` digits after '.' (0..9; rounded to nearest), whatever the
/// locale: fixedText(1.5f, 2) -> "1.50". NaN and infinities read as floatText writes them.
std::string fixedText(float value, int decimals);
/// The same rule for doubles with at most 15 significant digits (Lua numbers).
std::string doubleText(double value);
/// "True" / "False", the form the game's log lines use.
inline const char* boolText(bool v) { return v ? "True" : "False"; }

/// Parses a decimal number with '.' as separator whatever the locale; surrounding spaces are
/// allowed, anything else left over fails.
std::optional<double> parseDecimal(std::string_view text);
std::optional<int> parseInt(std::string_view text);

}  // namespace engine
