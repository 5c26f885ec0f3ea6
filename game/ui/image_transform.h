// ImageTransform: one authored framing of the story picture (anchored position and scale).
#pragma once

#include <tuple>

#include "engine/core/math.h"
#include "engine/scene/field_codecs.h"

namespace game {

struct ImageTransform {
    /// The picture's anchored position.
    engine::Vec2 PathElementPosition;
    /// Uniform scale, applied as (s, s, 1); a keyframe written without one keeps the picture's
    /// natural size.
    float PathElementScale = 1;
};

}  // namespace game

namespace engine {

template <>
struct RecordSchema<game::ImageTransform> {
    static auto fields() {
        using T = game::ImageTransform;
        return std::make_tuple(recordField("PathElementPosition", &T::PathElementPosition),
                               recordField("PathElementScale", &T::PathElementScale));
    }
};

}  // namespace engine
