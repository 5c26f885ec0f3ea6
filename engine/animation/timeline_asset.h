// TimelineAsset: a cut-scene's tracks on one timeline: signals that call registered methods,
// activation of objects, and animation states to play (see docs/modules/animation.md).
#pragma once

#include <string>
#include <vector>

#include "engine/animation/asset_reader.h"
#include "engine/core/asset.h"
#include "engine/core/value.h"

namespace engine {

enum class TimelineTrackType { Signal, Activation, Animation };

/// What an activation track leaves its object as when the cut-scene finishes or is stopped.
enum class AfterPlay { Leave, Active, Inactive, Revert };

/// One argument of a signal: a plain value, or a scene object found by name when it fires.
struct SignalArgument {
    Value value;
    std::string objectName;
};

struct TimelineSignal {
    float time = 0;
    /// Only components of this registered type receive it; empty: every component with the method.
    std::string component;
    std::string method;
    std::vector<SignalArgument> args;
};

struct TimelineClip {
    float start = 0;
    float end = 0;
    /// Animation tracks: the state played on the object's controller when the clip starts.
    std::string state;
    int layer = -1;
};

struct TimelineTrack {
    std::string name;
    TimelineTrackType type = TimelineTrackType::Signal;
    /// Name of the scene object the track drives; empty: the cut-scene player's own object.
    std::string object;
    std::vector<TimelineSignal> signals;  // sorted by time
    std::vector<TimelineClip> clips;      // sorted by start
    AfterPlay afterPlay = AfterPlay::Leave;
};

class TimelineAsset : public Asset {
public:
    /// Seconds; the authored "duration" or the end of the last item.
    float duration = 0;
    std::vector<TimelineTrack> tracks;
    struct Cue {
        float time;
        int track;
        int signal;
    };
    /// Every signal of every track by time (ties: track order, then authored order).
    std::vector<Cue> cues;
};

/// Parses a timeline from `text`; `file` names the asset in errors.
AssetLoad<TimelineAsset> parseTimelineAsset(const std::string& text, const std::string& file);
/// Reads and parses the timeline file at `path`.
AssetLoad<TimelineAsset> loadTimelineAsset(const std::string& path);

}  // namespace engine
