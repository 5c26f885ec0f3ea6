#include "engine/core/random.h"

#include <utility>

namespace engine {

float Random::range(float min, float max) {
    if (min > max) std::swap(min, max);
    if (min == max) return min;
    // 24 random bits give every float step of [0, 1], both ends included.
    uint64_t bits = gen_() >> 40;
    float t = static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
    return min + (max - min) * t;
}

int Random::range(int min, int max) {
    if (min > max) std::swap(min, max);
    if (min == max) return min;
    std::uniform_int_distribution<int64_t> d(min, static_cast<int64_t>(max) - 1);
    return static_cast<int>(d(gen_));
}

}  // namespace engine
