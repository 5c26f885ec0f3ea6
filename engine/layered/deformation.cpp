/*
 * Turns parameter values into moved vertices by finding the keys around a value, blending their
 * offsets and summing over a drawable's deformers. The key search is shared by the single-vertex
 * query and the whole-mesh pass, so both agree. Keys have to be sorted and hold one offset per
 * vertex, since neither is checked here.
 */
#include "engine/layered/deformation.h"

#include <algorithm>

namespace engine {

KeySpan keySpan(const KeyedDeformer& d, float value) {
    const auto& keys = d.keys;
    if (keys.empty()) return {};
    // Written as a negation so that NaN also lands on the first key. Past both end tests the value
    // lies strictly between two keys, so upper is at least 1 below.
    if (!(value > keys.front().value)) return {0, 0, 0};
    if (!(value < keys.back().value)) return {keys.size() - 1, keys.size() - 1, 0};
    // The first key above the value; keys are sorted and distinct.
    auto it = std::upper_bound(keys.begin(), keys.end(), value,
                               [](float v, const DeformKey& k) { return v < k.value; });
    size_t upper = static_cast<size_t>(it - keys.begin());
    size_t lower = upper - 1;
    float span = keys[upper].value - keys[lower].value;
    // With keys at 0 and 10, a value of 2.5 gives weight 0.25.
    return {lower, upper, (value - keys[lower].value) / span};
}

Vec2 keyedOffset(const KeyedDeformer& d, float value, size_t vertex) {
    if (d.keys.empty()) return {};
    KeySpan s = keySpan(d, value);
    Vec2 a = d.keys[s.lower].offsets[vertex], b = d.keys[s.upper].offsets[vertex];
    return a + (b - a) * s.weight;
}

void deformVertices(const DrawableDef& drawable, std::span<const float> values, Vec2* out) {
    const size_t n = drawable.vertices.size();
    std::copy(drawable.vertices.begin(), drawable.vertices.end(), out);
    for (const KeyedDeformer& d : drawable.deformers) {
        // A negative parameter index turns into a huge size_t here and is skipped like one past
        // the end.
        if (d.keys.empty() || static_cast<size_t>(d.parameter) >= values.size()) continue;
        KeySpan s = keySpan(d, values[d.parameter]);
        const Vec2* a = d.keys[s.lower].offsets.data();
        const Vec2* b = d.keys[s.upper].offsets.data();
        const float w = s.weight;
        for (size_t v = 0; v < n; ++v) out[v] = out[v] + a[v] + (b[v] - a[v]) * w;
    }
}

}  // namespace engine
