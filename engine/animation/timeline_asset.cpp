/*
 * Turns timeline JSON into a shared TimelineAsset, or into a null asset with an error text.
 * parseTimelineAsset walks the tracks array and hands each entry to readTrack, which in turn calls
 * readSignal or readClip per item. They share one AssetReader: the first problem returns false up
 * the chain, and its message is taken from that reader. Reading a track also raises the asset's
 * duration to its latest item, so the authored duration is compared only after the tracks are in.
 * Cues come last because they store indices into signal lists that must already be sorted.
 */
#include "engine/animation/timeline_asset.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "engine/animation/controller_loader.h"
#include "engine/core/number_text.h"

namespace engine {

namespace {

// Fills `s` as it goes, so after a false return it may be half filled and is to be dropped, as
// readTrack does. 'args' is optional: without it `args` stays null and the signal has no
// arguments.
bool readSignal(AssetReader& r, const AssetJson& j, const std::string& where, TimelineSignal& s) {
    if (!r.object(j, {"time", "component", "method", "args"}, where) ||
        !r.number(j, "time", s.time, where, true) ||
        !r.string(j, "component", s.component, where) ||
        !r.string(j, "method", s.method, where, true))
        return false;
    if (s.time < 0) return r.fail(where, "'time' may not be negative");
    if (s.method.empty()) return r.fail(where, "a signal needs a method");
    const AssetJson* args = nullptr;
    if (!r.array(j, "args", args, where)) return false;
    if (args) {
        if (args->size() > 2) return r.fail(where, "a signal passes at most two arguments");
        for (size_t i = 0; i < args->size(); ++i) {
            const AssetJson& a = (*args)[i];
            // Each level extends the location text, so an error reads like "track 'door': signal
            // 0: argument 1".
            std::string aw = fmt::format("{}: argument {}", where, i);
            SignalArgument arg;
            // A JSON object here means a scene object given by name, leaving `value` at its
            // default; anything else is read as a plain value.
            if (a.is_object()) {
                if (!r.object(a, {"object"}, aw) ||
                    !r.string(a, "object", arg.objectName, aw, true))
                    return false;
                if (arg.objectName.empty()) return r.fail(aw, "an object argument needs a name");
            } else if (!readArgumentValue(r, a, arg.value, aw)) {
                return false;
            }
            s.args.push_back(std::move(arg));
        }
    }
    return true;
}

bool readClip(AssetReader& r, const AssetJson& j, const std::string& where, TimelineTrackType type,
              TimelineClip& c) {
    bool animation = type == TimelineTrackType::Animation;
    if (animation ? !r.object(j, {"start", "end", "state", "layer"}, where)
                  : !r.object(j, {"start", "end"}, where))
        return false;
    if (!r.number(j, "start", c.start, where, true)) return false;
    // Preset for animation clips, which may leave out 'end': start 2 alone gives the clip 2..2,
    // which passes the order check below. Activation clips must state their end.
    c.end = c.start;
    if (!r.number(j, "end", c.end, where, !animation)) return false;
    if (c.start < 0) return r.fail(where, "'start' may not be negative");
    if (c.end < c.start) return r.fail(where, "'end' comes before 'start'");
    if (animation) {
        if (!r.string(j, "state", c.state, where, true) || !r.integer(j, "layer", c.layer, where))
            return false;
        if (c.state.empty()) return r.fail(where, "an animation clip needs a state");
        if (c.layer < -1) return r.fail(where, "'layer' is -1 (any) or a layer index");
    }
    return true;
}

// Appends to `a.tracks` only once the whole entry is accepted, though `a.duration` may already
// have grown by then; the caller discards the asset on failure.
bool readTrack(AssetReader& r, const AssetJson& j, size_t index, TimelineAsset& a) {
    std::string where = fmt::format("track {}", index);
    TimelineTrack t;
    std::string type, after = "leave";
    if (!r.object(j, {"name", "type", "object", "signals", "clips", "afterPlay"}, where) ||
        !r.string(j, "type", type, where, true) || !r.string(j, "object", t.object, where) ||
        !r.string(j, "name", t.name, where))
        return false;
    // The name falls back to the object and then to the index. Two unnamed tracks on object "Door"
    // are therefore both called "Door" and fail the uniqueness check at the end.
    if (t.name.empty()) t.name = t.object.empty() ? fmt::format("track {}", index) : t.object;
    where = fmt::format("track '{}'", t.name);
    if (type == "signal")
        t.type = TimelineTrackType::Signal;
    else if (type == "activation")
        t.type = TimelineTrackType::Activation;
    else if (type == "animation")
        t.type = TimelineTrackType::Animation;
    else
        return r.fail(
            where, fmt::format("unknown track type '{}' (signal, activation or animation)", type));
    // Tests for the key, not its value, so even an explicit "leave" is refused on other track
    // types.
    if (j.contains("afterPlay") && t.type != TimelineTrackType::Activation)
        return r.fail(where, "'afterPlay' belongs to activation tracks");
    if (!r.string(j, "afterPlay", after, where)) return false;
    if (after == "leave")
        t.afterPlay = AfterPlay::Leave;
    else if (after == "active")
        t.afterPlay = AfterPlay::Active;
    else if (after == "inactive")
        t.afterPlay = AfterPlay::Inactive;
    else if (after == "revert")
        t.afterPlay = AfterPlay::Revert;
    else
        return r.fail(
            where,
            fmt::format("unknown 'afterPlay' '{}' (leave, active, inactive or revert)", after));
    const AssetJson* list = nullptr;
    if (t.type == TimelineTrackType::Signal) {
        if (j.contains("clips")) return r.fail(where, "a signal track has 'signals', not 'clips'");
        if (!r.array(j, "signals", list, where, true)) return false;
        for (size_t i = 0; i < list->size(); ++i) {
            TimelineSignal s;
            if (!readSignal(r, (*list)[i], fmt::format("{}: signal {}", where, i), s)) return false;
            a.duration = std::max(a.duration, s.time);
            t.signals.push_back(std::move(s));
        }
        // Sorting waits until the items are read, so the indices in error messages follow the
        // file. Being stable, it keeps authored order between signals at the same time.
        std::stable_sort(
            t.signals.begin(), t.signals.end(),
            [](const TimelineSignal& x, const TimelineSignal& y) { return x.time < y.time; });
    } else {
        if (j.contains("signals")) return r.fail(where, "only signal tracks have 'signals'");
        if (!r.array(j, "clips", list, where, true)) return false;
        for (size_t i = 0; i < list->size(); ++i) {
            TimelineClip c;
            if (!readClip(r, (*list)[i], fmt::format("{}: clip {}", where, i), t.type, c))
                return false;
            a.duration = std::max(a.duration, c.end);
            t.clips.push_back(std::move(c));
        }
        std::stable_sort(
            t.clips.begin(), t.clips.end(),
            [](const TimelineClip& x, const TimelineClip& y) { return x.start < y.start; });
    }
    for (auto& o : a.tracks)
        if (o.name == t.name)
            return r.fail(where, "two tracks share this name (give one a 'name')");
    a.tracks.push_back(std::move(t));
    return true;
}

}  // namespace

AssetLoad<TimelineAsset> parseTimelineAsset(const std::string& text, const std::string& file) {
    AssetReader r(file);
    AssetJson root;
    auto a = std::make_shared<TimelineAsset>();
    if (!r.parse(text, root) || !r.object(root, {"duration", "tracks"}, ""))
        return {nullptr, r.error()};
    const AssetJson* tracks = nullptr;
    if (!r.array(root, "tracks", tracks, "", true)) return {nullptr, r.error()};
    for (size_t i = 0; i < tracks->size(); ++i)
        if (!readTrack(r, (*tracks)[i], i, *a)) return {nullptr, r.error()};
    float authored = -1;
    if (!r.number(root, "duration", authored, "")) return {nullptr, r.error()};
    // With items ending at 4, an authored 6 lengthens the timeline to 6, an authored 3 is an
    // error, and no key at all leaves 4.
    if (root.contains("duration")) {
        if (authored < a->duration) {
            r.fail("'duration'", fmt::format("{} ends before the last item", floatText(authored)));
            return {nullptr, r.error()};
        }
        a->duration = authored;
    }
    // Tracks are visited in order and the sort is stable, which settles ties. Signals at 1 and 3
    // on track 0 and at 1 on track 1 give cues (1, 0, 0), (1, 1, 0), (3, 0, 1). Reordering tracks
    // or signals afterwards would leave these indices pointing at the wrong entries.
    for (size_t t = 0; t < a->tracks.size(); ++t)
        for (size_t s = 0; s < a->tracks[t].signals.size(); ++s)
            a->cues.push_back(
                {a->tracks[t].signals[s].time, static_cast<int>(t), static_cast<int>(s)});
    std::stable_sort(
        a->cues.begin(), a->cues.end(),
        [](const TimelineAsset::Cue& x, const TimelineAsset::Cue& y) { return x.time < y.time; });
    a->setAssetPath(file);
    return {a, {}};
}

AssetLoad<TimelineAsset> loadTimelineAsset(const std::string& path) {
    std::string text;
    if (!readTextFile(path, text)) return {nullptr, fmt::format("{}: cannot read the file", path)};
    return parseTimelineAsset(text, path);
}

}  // namespace engine
