// One seedable source of uniform random numbers.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 12345) : gen_(seed) {}
    void seed(uint64_t s) { gen_.seed(s); }
    /// Uniform in [min, max], both inclusive; reversed bounds are swapped.
    float range(float min, float max);
    /// Uniform in [min, max); reversed bounds are swapped; an empty range yields min.
    int range(int min, int max);
    /// Uniform in [0, 1].
    float value() { return range(0.0f, 1.0f); }

private:
    std::mt19937_64 gen_;
};

}  // namespace engine
