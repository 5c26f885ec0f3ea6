/*
 * Writes numbers in a locale-independent form and reads them back strictly. Both default text
 * forms share shortestText and differ in their digit limit, while fixedText uses it just for NaN
 * and infinities. The parsers trim spaces, drop one plus sign and then require from_chars to
 * consume the whole rest, returning nullopt otherwise.
 */
#include "engine/core/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

std::string shortestText(double value, int maxDigits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return std::signbit(value) ? "-0" : "0";
    // Shortest precision (up to maxDigits) that round-trips at that precision.
    char buf[64];
    for (int digits = 1; digits <= maxDigits; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*e", digits - 1, value);
        double back = std::strtod(buf, nullptr);
        // A limit of 7 or less means a float, so the match is made in float precision; as doubles,
        // 0.1f and 0.1 would differ.
        bool same = maxDigits <= 7 ? static_cast<float>(back) == static_cast<float>(value)
                                   : back == value;
        // The last precision is taken even if it does not round-trip: the float 16777216 becomes
        // 1.677722E+07.
        if (same || digits == maxDigits) break;
    }
    // buf holds d.ddde[+-]XX in the C locale's form of snprintf, which uses '.' only in "C".
    std::string s(buf);
    // Runs after the loop because strtod needs the separator that snprintf wrote under the same
    // locale.
    for (char& c : s)
        if (c == ',') c = '.';
    auto ePos = s.find('e');
    std::string mant = s.substr(0, ePos);
    int exp = std::atoi(s.c_str() + ePos + 1);
    bool neg = mant[0] == '-';
    if (neg) mant.erase(0, 1);
    std::string digitsOnly;
    for (char c : mant)
        if (c != '.') digitsOnly += c;
    while (digitsOnly.size() > 1 && digitsOnly.back() == '0') digitsOnly.pop_back();
    std::string out;
    // With 7 digits, 1234567 (exp 6) stays plain and 10000000 (exp 7) becomes 1E+07.
    if (exp < -5 || exp >= maxDigits) {
        out = digitsOnly.substr(0, 1);
        if (digitsOnly.size() > 1) out += "." + digitsOnly.substr(1);
        char e[16];
        std::snprintf(e, sizeof e, "E%c%02d", exp < 0 ? '-' : '+', std::abs(exp));
        out += e;
    } else if (exp < 0) {
        // For 0.025, exp is -2 and the digits are 25, so one zero goes between the point and them.
        out = "0." + std::string(-exp - 1, '0') + digitsOnly;
    } else {
        if (static_cast<int>(digitsOnly.size()) <= exp + 1) {
            // Restores the zeros stripped above: digits 2 with exp 1 give 20.
            out = digitsOnly + std::string(exp + 1 - digitsOnly.size(), '0');
        } else {
            out = digitsOnly.substr(0, exp + 1) + "." + digitsOnly.substr(exp + 1);
        }
    }
    return neg ? "-" + out : out;
}

std::string_view trim(std::string_view t) {
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.front()))) t.remove_prefix(1);
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back()))) t.remove_suffix(1);
    return t;
}

/// Drops one leading '+'; a sign after it ("+-3") is refused.
bool stripPlus(std::string_view& t) {
    if (t.empty() || t.front() != '+') return true;
    t.remove_prefix(1);
    // A lone plus passes with an empty view, which both parsers then refuse.
    return t.empty() || (t.front() != '-' && t.front() != '+');
}

}  // namespace

std::string floatText(float value) { return shortestText(value, 7); }
std::string doubleText(double value) { return shortestText(value, 15); }

std::string fixedText(float value, int decimals) {
    if (!std::isfinite(value)) return floatText(value);
    // to_chars never consults the locale; 64 places hold the widest float with 9 decimals.
    char buf[64];
    auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed,
                                std::clamp(decimals, 0, 9));
    // to_chars writes no terminating null, so the end pointer sets the length.
    return std::string(buf, result.ptr);
}

std::optional<double> parseDecimal(std::string_view text) {
    text = trim(text);
    if (!stripPlus(text)) return std::nullopt;
    if (text.empty()) return std::nullopt;
    double v = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // Text left over, as in "12abc", fails, and so does a value outside double's range.
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return v;
}

std::optional<int> parseInt(std::string_view text) {
    text = trim(text);
    if (!stripPlus(text)) return std::nullopt;
    int v = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // "2.5" fails at the point, and 2147483648 is refused rather than clamped.
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return v;
}

}  // namespace engine
