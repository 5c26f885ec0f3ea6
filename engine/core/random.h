// One seedable source of uniform random numbers, whose draws a test or the autoplay can script.
#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace engine {

/// Where a Random's draws come from while one is attached (see Random::setSource). Each call is
/// one draw, asked for in the order the game makes them; an empty answer leaves that draw to the
/// seeded generator. Random clamps every answer into the range, so a source cannot break the
/// bounds callers rely on.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    /// A float for a draw from [min, max] (min <= max).
    virtual std::optional<float> drawFloat(float min, float max) = 0;
    /// An int for a draw from [min, max) (min <= max; min == max is an empty range).
    virtual std::optional<int> drawInt(int min, int max) = 0;
};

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

    /// Sends every draw to `source` first (null detaches). The source is not owned and must
    /// outlive its attachment.
    void setSource(RandomSource* source) { source_ = source; }
    RandomSource* source() const { return source_; }

private:
    std::mt19937_64 gen_;
    RandomSource* source_ = nullptr;
};

}  // namespace engine
