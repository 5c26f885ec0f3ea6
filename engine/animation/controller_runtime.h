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

    ParamValue& param(int index) { return params_[index]; }
    const ParamValue& param(int index) const { return params_[index]; }

    /// Queues a play for the next update of `layer`. NaN time: keep the time when the state
    /// is already current (then nothing changes), else start at 0.
    void play(int layer, int state, double normalisedTime);

    /// Advances every layer by `dt` seconds (already multiplied by the controller's speed):
    /// pending plays, then time and events, then at most one transition per layer.
    void update(float dt, EventSink* sink);

    int layerCount() const { return static_cast<int>(layers_.size()); }
    int currentState(int layer) const { return layers_[layer].state; }
    double normalisedTime(int layer) const { return layers_[layer].time; }
    /// The clip the layer shows now (the chosen motion of a blend state), or null.
    const AnimationClip* currentClip(int layer);

private:
    struct LayerState {
        int state = 0;
        int motion = -1;
        double time = 0;
        bool entered = true;
        bool pending = false;
        int pendingState = 0;
        double pendingTime = 0;
        float blendX = std::numeric_limits<float>::quiet_NaN();
        float blendY = std::numeric_limits<float>::quiet_NaN();
    };

    void enter(LayerState& layer, int state, double normalisedTime);
    void chooseMotion(LayerState& layer, const AnimationState& state);
    const AnimationClip* clipOf(const LayerState& layer, const AnimationState& state) const;
    bool conditionsHold(const StateTransition& t) const;
    int chooseTransition(const AnimationLayer& def, const LayerState& layer, double prev, double next,
                         bool inclusive, const AnimationClip* clip) const;
    bool fireEvents(const AnimationClip& clip, double prev, double next, bool inclusive,
                    EventSink& sink, uint64_t generation);

    std::shared_ptr<const ControllerAsset> asset_;
    std::vector<ParamValue> params_;
    std::vector<LayerState> layers_;
    uint64_t generation_ = 0;
};

}  // namespace engine
