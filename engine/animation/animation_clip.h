// AnimationClip: sprite frames at a frame rate, keyframed property tracks and timed events.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/property_binding.h"
#include "engine/animation/sprite_frame.h"
#include "engine/core/value.h"

namespace engine {

enum class Interpolation { Linear, Step };

struct Keyframe {
    float time = 0;
    std::array<float, 4> value{};
};

/// Keyframes of one property of the controller's object or of a child below it.
struct PropertyTrack {
    /// Child path below the controller's object ("Cover" or "Body/Head"); empty: the object.
    std::string target;
    std::shared_ptr<const PropertyBinding> binding;
    Interpolation interpolation = Interpolation::Linear;
    /// Sorted by time; never empty.
    std::vector<Keyframe> keys;

    /// The value at clip time `t` (held before the first and after the last key).
    std::array<float, 4> sample(float t) const;
};

/// A method called on the components of the controller's object when the playhead passes
/// `time`; `argument` is none, a bool, an int, a float or a string.
struct ClipEvent {
    float time = 0;
    std::string method;
    Value argument;
};

struct AnimationClip {
    std::string name;
    float frameRate = 12;
    bool loop = true;
    /// Seconds, always > 0: the longest of the frames, the last key, the last event and an
    /// authored "length"; a clip with no extent counts as one second long.
    float length = 1;
    std::vector<SpriteFrameRef> frames;
    std::vector<PropertyTrack> tracks;
    /// Sorted by time.
    std::vector<ClipEvent> events;

    /// Clip seconds shown at an unwrapped normalised time: wrapped when looping, else clamped.
    float localTime(double normalisedTime) const;
    /// Index of the sprite frame shown at an unwrapped normalised time, or -1 without frames.
    int frameAt(double normalisedTime) const;
};

}  // namespace engine
