// ColliderPair: an unordered pair of colliders as a hash-map key, by their instance ids.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

struct ColliderPair {
    uint64_t low = 0;
    uint64_t high = 0;
    static ColliderPair of(uint64_t a, uint64_t b) {
        return a < b ? ColliderPair{a, b} : ColliderPair{b, a};
    }
    bool operator==(const ColliderPair&) const = default;
};

struct ColliderPairHash {
    size_t operator()(const ColliderPair& p) const {
        uint64_t h =
            p.low * 0x9E3779B97F4A7C15ull ^ (p.high + 0x7F4A7C159E3779B9ull + (p.low << 6));
        return static_cast<size_t>(h ^ (h >> 31));
    }
};

}  // namespace engine
