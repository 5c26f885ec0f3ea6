// ControllerRuntime: the live state of one controller asset (parameter values, each layer's
// current state and normalised time, pending plays) and its update: plays, time, events,
// transitions. The AnimationController component wraps it.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/animation/controller_asset.h"

namespace engine {

class ControllerRuntime {
public:
    struct ParamValue {
        float f = 0;
        int i = 0;
        bool b = false;  // bools and triggers
    };

    /// Receives the clip events the playhead passes; returning false stops the update at once
    /// (the controller was disabled, destroyed or given another asset).
    class EventSink {
    public:
        virtual ~EventSink() = default;
        virtual bool fireEvent(const AnimationClip& clip, const ClipEvent& event) = 0;
    };

    /// At most this many loops of a clip fire their events in one update; a longer catch-up
    /// fires the last ones.
    static constexpr int kMaxPassesPerUpdate = 1000;

    /// Resets parameters to their defaults and every layer to its default state at time 0.
    void setAsset(std::shared_ptr<const ControllerAsset> asset);
    const std::shared_ptr<const ControllerAsset>& asset() const { return asset_; }
    /// Changes whenever the asset is replaced, so callers can tell mid-update.
    uint64_t generation() const { return generation_; }

    /// Write access marks the parameters changed, so transitions and blends look again.
    ParamValue& param(int index) {
        if (++paramsVersion_ == ~uint32_t{0}) paramsVersion_ = 0;  // ~0 marks "never"
        return params_[index];
    }
    const ParamValue& param(int index) const { return params_[index]; }

    /// Queues a play for the next update of `layer`. NaN time: keep the time when the state
    /// is already current (then nothing changes), else start at 0.
    void play(int layer, int state, double normalisedTime);

    /// Advances every layer by `dt` seconds (already multiplied by the controller's speed):
    /// pending plays, then time and events, then at most one transition per layer. The common
    /// case (nothing pending, parameters at rest, no events) stays inline; the rest is not.
    void update(float dt, EventSink* sink) {
        if (!asset_) return;
        double d = std::isfinite(dt) ? static_cast<double>(dt) : 0.0;
        for (int li = 0; li < layerCount_; ++li) {
            LayerState& l = at(li);
            if (l.pending || l.settledState != l.state ||
                (l.blend && l.settledVersion != paramsVersion_))
                prepare(l, li);
            double step = d * l.stepScale;
            if (!(std::fabs(step) < 1e300)) step = 0;
            double prev = l.time, next = prev + step;
            // A state's first advancing update includes its start time; a zero step keeps it so.
            bool inclusive = l.entered;
            if (step > 0) l.entered = false;
            l.time = next;
            // After events ran, the asset and the layers are unchanged unless the generation moved.
            if (l.hasEvents && sink && step > 0 &&
                !fireEvents(*l.clip, prev, next, inclusive, *sink, generation_))
                return;
            // Conditions read only parameters: while they rest, only exit times can change the
            // answer.
            if (l.checkedVersion != paramsVersion_ || l.timed)
                transition(l, li, prev, next, inclusive);
            // Quiet: until a parameter, a play or the asset changes, only time moves.
            bool quiet = !l.pending && !l.timed && !l.hasEvents && !l.hasTracks &&
                         l.checkedVersion == paramsVersion_;
            l.quietAt = quiet ? paramsVersion_ : ~uint32_t{0};
        }
    }

    /// True when the controller has one layer and nothing but time can change it now.
    bool quiet() const { return layerCount_ == 1 && firstLayer_.quietAt == paramsVersion_; }
    /// The update of a quiet controller: time moves on.
    void advanceQuiet(float dt) {
        double step = static_cast<double>(dt) * firstLayer_.stepScale;
        if (!(std::fabs(step) < 1e300)) step = 0;
        if (step > 0) firstLayer_.entered = false;
        firstLayer_.time += step;
    }

    int layerCount() const { return layerCount_; }
    int currentState(int layer) const { return at(layer).state; }
    double normalisedTime(int layer) const { return at(layer).time; }
    /// The clip the layer showed at its last update (the chosen motion of a blend state), or null.
    const AnimationClip* currentClip(int layer) const { return at(layer).clip; }
    /// True when the clip the layer shows animates properties.
    bool hasTracks(int layer) const { return at(layer).hasTracks; }
    /// The sprite frame the layer shows now, or null when its clip has no frames.
    const SpriteFrameRef* currentFrame(int layer) {
        LayerState& l = at(layer);
        if (l.frameClip == l.clip && l.time >= l.frameFrom && l.time < l.frameTo) return l.frame;
        return findFrame(l);
    }

private:
    // Fields the per-frame update reads come first, so one controller's update touches few
    // cache lines.
    struct LayerState {
        uint32_t quietAt = ~uint32_t{0};
        bool entered = true;
        bool pending = false;
        // Of the current state and clip, kept by settle(): a blend, transitions waiting for an
        // exit time, clip events, property tracks.
        bool blend = false;
        bool timed = false;
        double time = 0;
        /// Normalised time per second at speed 1: the state's speed over its clip's length.
        double stepScale = 1;
        /// The frame shown, the clip it is of and the normalised time span that shows it.
        double frameFrom = 0;
        double frameTo = -1;
        const SpriteFrameRef* frame = nullptr;
        const AnimationClip* frameClip = nullptr;
        int frameIndex = 0;
        double framePass = 0;
        const AnimationClip* clip = nullptr;
        int state = 0;
        /// What `clip` was chosen for, and the parameters transitions last found false with.
        int settledState = -1;
        uint32_t settledVersion = ~uint32_t{0};
        uint32_t checkedVersion = ~uint32_t{0};
        bool hasEvents = false;
        bool hasTracks = false;
        int motion = -1;
        int pendingState = 0;
        double pendingTime = 0;
        float blendX = std::numeric_limits<float>::quiet_NaN();
        float blendY = std::numeric_limits<float>::quiet_NaN();
    };

    // The first layer lives inline (most controllers have one), further ones in `moreLayers_`.
    LayerState& at(int i) { return i == 0 ? firstLayer_ : moreLayers_[i - 1]; }
    const LayerState& at(int i) const { return i == 0 ? firstLayer_ : moreLayers_[i - 1]; }
    void enter(LayerState& layer, int state, double normalisedTime);
    const SpriteFrameRef* findFrame(LayerState& layer);
    /// Picks the clip the layer shows: the state's, or a blend's motion nearest its point.
    void settle(LayerState& layer, int layerIndex);
    /// Applies a pending play and settles the clip (the update's uncommon start).
    void prepare(LayerState& layer, int layerIndex);
    void transition(LayerState& layer, int layerIndex, double prev, double next, bool inclusive);
    bool conditionsHold(const StateTransition& t) const;
    int chooseTransition(const AnimationLayer& def, const LayerState& layer, double prev,
                         double next, bool inclusive) const;
    bool fireEvents(const AnimationClip& clip, double prev, double next, bool inclusive,
                    EventSink& sink, uint64_t generation);

    int layerCount_ = 0;
    uint32_t paramsVersion_ = 0;
    LayerState firstLayer_;
    std::shared_ptr<const ControllerAsset> asset_;
    uint64_t generation_ = 0;
    std::vector<ParamValue> params_;
    std::vector<LayerState> moreLayers_;
};

}  // namespace engine
