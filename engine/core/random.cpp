#include "engine/core/random.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

float Random::range(float min, float max) {
    if (min > max) std::swap(min, max);
    if (source_)
        if (std::optional<float> v = source_->drawFloat(min, max))
            return std::isnan(*v) ? min : std::clamp(*v, min, max);
    if (min == max) return min;
    // 24 random bits give every float step of [0, 1], both ends included.
    uint64_t bits = gen_() >> 40;
    double t = static_cast<double>(bits) / static_cast<double>((1u << 24) - 1);
    // In double, so max - min cannot overflow for the widest float ranges; the clamp keeps the
    // rounded result inside the bounds.
    double v = static_cast<double>(min) + (static_cast<double>(max) - min) * t;
    return std::clamp(static_cast<float>(v), min, max);
}

int Random::range(int min, int max) {
    if (min > max) std::swap(min, max);
    if (source_)
        if (std::optional<int> v = source_->drawInt(min, max))
            return min == max ? min : std::clamp(*v, min, max - 1);
    if (min == max) return min;
    std::uniform_int_distribution<int64_t> d(min, static_cast<int64_t>(max) - 1);
    return static_cast<int>(d(gen_));
}

}  // namespace engine
