// Case-insensitive comparison and wildcard matching for control names.
#include "engine/input/text_match.h"

#include <cctype>

namespace engine {
namespace {
// The cast comes first because std::tolower is undefined for negative values other than EOF, and a
// plain char above 127 may be negative.
char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }
}  // namespace

std::string toLowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = lower(c);
    return out;
}

bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

bool globMatchNoCase(std::string_view pattern, std::string_view text) {
    // Iterative matcher with one backtrack point for the last '*'.
    size_t p = 0, t = 0, star = std::string_view::npos, mark = 0;
    while (t < text.size()) {
        // Testing for the star before the literal comparison keeps a '*' in the text from using up
        // the pattern's wildcard as an ordinary character.
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = t;
        } else if (p < pattern.size() && lower(pattern[p]) == lower(text[t])) {
            ++p;
            ++t;
        } else if (star != std::string_view::npos) {
            // The last star takes one more character and matching resumes behind it: "a*bc" on
            // "abbc" first fails at the second 'b', then lets the star take one 'b' and succeeds.
            p = star + 1;
            t = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

}  // namespace engine
