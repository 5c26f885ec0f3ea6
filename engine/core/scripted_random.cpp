/*
 * Every draw goes through next, which takes the oldest queued value, if there is one, and records
 * the request either way; an empty queue gives nullopt.
 */
#include "engine/core/scripted_random.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::optional<double> ScriptedRandom::next(bool integer, double min, double max) {
    std::optional<double> value;
    if (!queue_.empty()) {
        value = queue_.front();
        queue_.pop_front();
    }
    draws_.push_back({integer, min, max, value});
    return value;
}

std::optional<float> ScriptedRandom::drawFloat(float min, float max) {
    std::optional<double> v = next(false, min, max);
    if (!v) return std::nullopt;
    // Clamped here already, so an infinite end becomes the range's own end in float.
    return static_cast<float>(std::clamp(*v, double(min), double(max)));
}

std::optional<int> ScriptedRandom::drawInt(int min, int max) {
    std::optional<double> v = next(true, min, max);
    if (!v) return std::nullopt;
    // The upper end is exclusive: drawInt(0, 5) with infinity queued gives 4, and (3, 3) gives 3.
    const double highest = max > min ? double(max) - 1 : double(min);
    // NaN would pass through clamp, and casting it to int is undefined.
    if (std::isnan(*v)) return min;
    return static_cast<int>(std::clamp(std::trunc(*v), double(min), highest));
}

}  // namespace engine
