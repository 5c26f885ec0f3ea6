// What every fuzz target shares: the bytes as text, and a quiet log (readers report each bad
// input as an error line, which would drown the fuzzer's own output).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/log.h"

namespace fuzz {

inline std::string_view text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline void quietLog() {
    static const bool quiet = (engine::Log::setStderrEnabled(false), true);
    (void)quiet;
}

}  // namespace fuzz
