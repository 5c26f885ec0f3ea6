// Keyed mesh deformation: each parameter moves a drawable's vertices by offsets interpolated
// between the keys around its value; the parameters' offsets add up.
#pragma once

#include <span>

#include "engine/core/math.h"
#include "engine/layered/model_asset.h"

namespace engine {

/// Where `value` falls among a deformer's keys: the two keys around it and how far from the
/// first (0..1). Below the first key and above the last the end key holds (weight 0).
struct KeySpan {
    size_t lower = 0;
    size_t upper = 0;
    float weight = 0;
};
KeySpan keySpan(const KeyedDeformer& deformer, float value);

/// The offset that `deformer` gives vertex `vertex` at `value`.
Vec2 keyedOffset(const KeyedDeformer& deformer, float value, size_t vertex);

/// Writes the drawable's deformed vertices (model space) to `out` (one per vertex):
/// rest position plus every deformer's offset at its parameter's value in `values` (indexed
/// like the model's parameters).
void deformVertices(const DrawableDef& drawable, std::span<const float> values, Vec2* out);

}  // namespace engine
