#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::array<float, 4> PropertyTrack::sample(float t) const {
    if (keys.empty()) return {};
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                 [](float v, const Keyframe& k) { return v < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    if (interpolation == Interpolation::Step || b.time <= a.time) return a.value;
    float u = (t - a.time) / (b.time - a.time);
    std::array<float, 4> out{};
    for (size_t i = 0; i < out.size(); ++i) out[i] = a.value[i] + (b.value[i] - a.value[i]) * u;
    return out;
}

float AnimationClip::localTime(double normalisedTime) const {
    if (!std::isfinite(normalisedTime)) normalisedTime = 0;
    double u = loop ? normalisedTime - std::floor(normalisedTime) : std::clamp(normalisedTime, 0.0, 1.0);
    return static_cast<float>(u * length);
}

int AnimationClip::frameAt(double normalisedTime) const {
    if (frames.empty()) return -1;
    int n = static_cast<int>(frames.size());
    float t = localTime(normalisedTime);
    int index = static_cast<int>(t * frameRate);
    return std::clamp(index, 0, n - 1);
}

}  // namespace engine
