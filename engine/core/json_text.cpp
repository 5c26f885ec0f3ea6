/*
 * Turns JSON library messages into short error text, with the byte position in front when one is
 * known.
 */
#include "engine/core/json_text.h"

#include <fmt/format.h>

namespace engine {

std::string JsonFault::plainReason(const char* what) {
    // The library's texts start with its own code, "[json.exception.parse_error.101] ".
    std::string_view text(what);
    if (text.rfind("[json.exception.", 0) == 0) {
        auto close = text.find("] ");
        // The 2 skips bracket and space; without that pair the text stays whole.
        if (close != std::string_view::npos) text.remove_prefix(close + 2);
    }
    return std::string(text);
}

std::string JsonFault::describe() const {
    if (byte == 0) return "(" + reason + ")";
    return fmt::format("at byte {}: {}", byte, reason);
}

}  // namespace engine
