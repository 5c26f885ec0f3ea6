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
    /// 1 / length, for the per-frame update.
    double inverseLength = 1;
    /// Frames shown in one pass (length x frame rate), and the normalised time of one frame.
    double framesPerPass = 12;
    double frameSpan = 1.0 / 12;
    std::vector<SpriteFrameRef> frames;
    std::vector<PropertyTrack> tracks;
    /// Sorted by time.
    std::vector<ClipEvent> events;

    /// Clip seconds shown at an unwrapped normalised time: wrapped when looping, else clamped.
    float localTime(double normalisedTime) const;
    /// Index of the sprite frame shown at an unwrapped normalised time, or -1 without frames.
    int frameAt(double normalisedTime) const;
    /// frameAt, and the span of normalised time [from, to) that shows the same frame, and the
    /// pass (whole loops) it lies in.
    int frameAt(double normalisedTime, double& from, double& to, double& pass) const;
    /// The span of frame `index` in `pass`, as frameAt gives it.
    void frameSpanOf(int index, double pass, double& from, double& to) const;
};

}  // namespace engine
