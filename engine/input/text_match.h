// Case-insensitive name comparison and '*' wildcards, as control paths and names use them.
#pragma once

#include <string>
#include <string_view>

namespace engine {

/// ASCII lower case of `text`.
std::string toLowerAscii(std::string_view text);
/// Equal without regard to ASCII case.
bool equalsNoCase(std::string_view a, std::string_view b);
/// `pattern` with any number of '*' (each standing for any run of characters) matches `text`
/// without regard to ASCII case.
bool globMatchNoCase(std::string_view pattern, std::string_view text);

}  // namespace engine
