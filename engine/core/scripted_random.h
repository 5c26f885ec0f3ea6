// ScriptedRandom: a RandomSource that hands out queued values and records every draw, so a test
// or the autoplay can fix what the game draws and check what it asked for.
#pragma once

#include <deque>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/random.h"

namespace engine {

class ScriptedRandom : public RandomSource {
public:
    /// One draw as the game asked for it.
    struct Draw {
        bool integer = false;
        /// The range asked for: [min, max] for floats, [min, max) for ints.
        double min = 0;
        double max = 0;
        /// The queued value handed out (before Random's clamp), or none when the queue was
        /// empty and the seeded generator drew.
        std::optional<double> scripted;
    };

    /// Queues a value for the next draw; Random clamps it into the range asked for, and an int
    /// draw truncates it toward zero first.
    void push(double value) { queue_.push_back(value); }
    /// Queues the lowest value of the next draw's range.
    void pushLowest() { push(-std::numeric_limits<double>::infinity()); }
    /// Queues the highest value of the next draw's range (max − 1 for an int draw).
    void pushHighest() { push(std::numeric_limits<double>::infinity()); }
    /// Values still queued.
    size_t pending() const { return queue_.size(); }

    /// Every draw since the last clear, in order.
    const std::vector<Draw>& draws() const { return draws_; }
    void clearDraws() { draws_.clear(); }

    std::optional<float> drawFloat(float min, float max) override;
    std::optional<int> drawInt(int min, int max) override;

private:
    std::optional<double> next(bool integer, double min, double max);

    std::deque<double> queue_;
    std::vector<Draw> draws_;
};

}  // namespace engine
