// UTF-8 decoding into code points and encoding back, replacing malformed bytes with U+FFFD.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Decodes UTF-8; every malformed or truncated sequence, overlong form, surrogate or value
/// above U+10FFFF becomes one U+FFFD, and decoding goes on with the next byte.
std::u32string decodeUtf8(std::string_view text);
/// Appends the UTF-8 form of one code point (invalid ones as U+FFFD).
void appendUtf8(std::string& out, char32_t ch);
/// The UTF-8 form of one code point.
std::string utf8(char32_t ch);
/// The UTF-8 form of a run of code points.
std::string encodeUtf8(std::u32string_view text);

}  // namespace engine
