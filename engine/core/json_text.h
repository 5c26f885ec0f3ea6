// Reading JSON text without exceptions: every reader of the project goes through here, so a bad
// file is the reader's ordinary error, never an abort.
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Where and why a JSON text could not be read.
struct JsonFault {
    std::size_t byte = 0;  ///< the byte where reading stopped, counted from 1; 0 when unknown
    std::string reason;    ///< the JSON library's own words
    /// "at byte 12: <reason>", or "(<reason>)" without a byte.
    std::string describe() const;
    /// The library's message without its code prefix.
    static std::string plainReason(const char* what);
};

/// Parses `text`. Whatever the JSON library finds wrong (bad syntax, a number beyond the range of
/// a double such as 1e309, broken UTF-8, ...) comes back in `fault` with nothing returned.
template <typename Json = nlohmann::json>
std::optional<Json> parseJson(std::string_view text, JsonFault& fault) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        fault = {e.byte, JsonFault::plainReason(e.what())};
    } catch (const nlohmann::json::exception& e) {
        fault = {0, JsonFault::plainReason(e.what())};
    }
    return std::nullopt;
}

}  // namespace engine
