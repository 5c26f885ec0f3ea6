/*
 * Advances animation layers by playing queued states, firing clip events and taking transitions,
 * and works out which clip and frame each layer shows. The header's inline update() calls
 * prepare(), fireEvents() and transition() in that order, and only when a layer needs them. Cached
 * results are tied to paramsVersion_: settle() and transition() store the version they worked
 * with, and a later mismatch makes the layer look again. generation_ does the same for the asset,
 * so an event handler that replaces it ends the update.
 */
#include "engine/animation/controller_runtime.h"

#include <algorithm>

namespace engine {

// Parameters are filled before the layers because settle() reads them to choose a blend's motion.
// Settling here gives each layer a clip before the first update. A null asset leaves no parameters
// or layers.
void ControllerRuntime::setAsset(std::shared_ptr<const ControllerAsset> asset) {
    asset_ = std::move(asset);
    ++generation_;
    params_.clear();
    moreLayers_.clear();
    firstLayer_ = {};
    layerCount_ = 0;
    if (!asset_) return;
    for (auto& p : asset_->parameters)
        params_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    for (auto& def : asset_->layers) {
        LayerState l;
        l.state = def.defaultState;
        if (layerCount_++ == 0) {
            firstLayer_ = l;
            settle(firstLayer_, 0);
        } else {
            moreLayers_.push_back(l);
            settle(moreLayers_.back(), layerCount_ - 1);
        }
    }
}

// Only records the request; prepare() applies it at the layer's next update, and a second play
// before then replaces the first. Clearing quietAt makes quiet() false, since paramsVersion_ never
// takes the value ~0.
void ControllerRuntime::play(int layer, int state, double normalisedTime) {
    LayerState& l = at(layer);
    l.pending = true;
    l.quietAt = ~uint32_t{0};
    l.pendingState = state;
    l.pendingTime = normalisedTime;
}

// Resets what was derived from the old state: settledState -1 forces a new settle(), and
// checkedVersion ~0 forces a transition check even if no parameter changed. Entering the current
// state with a real time restarts it there.
void ControllerRuntime::enter(LayerState& l, int state, double normalisedTime) {
    if (std::isnan(normalisedTime)) {
        if (state == l.state) return;
        normalisedTime = 0;
    }
    if (!std::isfinite(normalisedTime)) normalisedTime = 0;
    l.state = state;
    l.time = normalisedTime;
    l.entered = true;
    l.motion = -1;
    l.settledState = -1;
    l.checkedVersion = ~uint32_t{0};
}

const SpriteFrameRef* ControllerRuntime::findFrame(LayerState& l) {
    bool sameClip = l.frameClip == l.clip;
    l.frameClip = l.clip;
    // With no frames the span is infinite, so currentFrame() returns the cached null inline until
    // the clip changes.
    if (!l.clip || l.clip->frames.empty()) {
        l.frameFrom = -std::numeric_limits<double>::infinity();
        l.frameTo = std::numeric_limits<double>::infinity();
        return l.frame = nullptr;
    }
    const AnimationClip& c = *l.clip;
    // Playing forward into the next frame is the common case: step to it.
    if (sameClip && l.frame && l.time >= l.frameTo) {
        int index = l.frameIndex + 1;
        double pass = l.framePass;
        if (index >= static_cast<int>(c.frames.size())) {
            index = 0;
            pass += 1;
        }
        double from, to;
        // The step is kept only if the time falls inside the next frame's span; a longer jump
        // falls through to the full search.
        c.frameSpanOf(index, pass, from, to);
        if (l.time >= from && l.time < to) {
            l.frameIndex = index;
            l.framePass = pass;
            l.frameFrom = from;
            l.frameTo = to;
            return l.frame = &c.frames[index];
        }
    }
    l.frameIndex = c.frameAt(l.time, l.frameFrom, l.frameTo, l.framePass);
    return l.frame = &c.frames[l.frameIndex];
}

void ControllerRuntime::settle(LayerState& l, int layerIndex) {
    const AnimationLayer& def = asset_->layers[layerIndex];
    const AnimationState& s = def.states[l.state];
    bool sameState = l.settledState == l.state;
    l.settledState = l.state;
    l.settledVersion = paramsVersion_;
    l.blend = s.isBlend();
    l.timed = s.timedTransitions || def.timedAnyState;
    if (!s.isBlend()) {
        l.clip = s.clip >= 0 ? &asset_->clips[s.clip] : nullptr;
    } else {
        float x = params_[s.blendX].f, y = params_[s.blendY].f;
        if (!std::isfinite(x)) x = 0;
        if (!std::isfinite(y)) y = 0;
        // The same blend point in the same state gives the same motion, so the clip and the values
        // derived from it still stand.
        if (sameState && l.motion >= 0 && x == l.blendX && y == l.blendY) return;
        l.blendX = x;
        l.blendY = y;
        // The motion nearest the point; ties go to the one authored first.
        int best = 0;
        float bestDistance = std::numeric_limits<float>::infinity();
        for (size_t i = 0; i < s.motions.size(); ++i) {
            float dx = s.motions[i].position.x - x, dy = s.motions[i].position.y - y;
            float d = dx * dx + dy * dy;
            // The strict comparison keeps the first of equals: at x 0.5, motions at 0 and 1 are
            // both 0.25 away squared, and the earlier one stays.
            if (d < bestDistance) {
                bestDistance = d;
                best = static_cast<int>(i);
            }
        }
        l.motion = best;
        l.clip = &asset_->clips[s.motions[best].clip];
    }
    // A state of speed 2 with a 4 s clip moves 0.5 normalised units per second; without a clip,
    // the speed alone is the rate.
    l.stepScale = s.speed * (l.clip ? l.clip->inverseLength : 1.0);
    l.hasEvents = l.clip && !l.clip->events.empty();
    l.hasTracks = l.clip && !l.clip->tracks.empty();
}

void ControllerRuntime::prepare(LayerState& l, int layerIndex) {
    if (l.pending) {
        l.pending = false;
        enter(l, l.pendingState, l.pendingTime);
    }
    // A parameter change matters here only to blends; other states keep their clip until the state
    // changes.
    if (l.settledState != l.state || (l.blend && l.settledVersion != paramsVersion_))
        settle(l, layerIndex);
}

// All conditions must hold, so a transition with none is always ready.
bool ControllerRuntime::conditionsHold(const StateTransition& t) const {
    for (auto& c : t.conditions) {
        const ParamValue& v = params_[c.parameter];
        bool isInt = c.type == ParameterType::Int;
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::If:
                ok = v.b;
                break;
            case ConditionMode::IfNot:
                ok = !v.b;
                break;
            case ConditionMode::Greater:
                ok = isInt ? v.i > c.intThreshold : v.f > c.threshold;
                break;
            case ConditionMode::Less:
                ok = isInt ? v.i < c.intThreshold : v.f < c.threshold;
                break;
            case ConditionMode::Equals:
                ok = v.i == c.intThreshold;
                break;
            case ConditionMode::NotEquals:
                ok = v.i != c.intThreshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

// Exit time e of a looping state is reached each time the playhead passes k + e (e < 1);
// otherwise once the normalised time is at or beyond e.
static bool exitReached(double prev, double next, double e, bool loops, bool inclusive) {
    if (!loops || e >= 1) return next >= e;
    // k is the last pass whose exit point is at or before next, so one test covers a step over
    // many loops. With e 0.8, going from 1.7 to 1.9 gives k 1 and p 1.8, which was just passed;
    // going from 0.2 to 0.5 gives k -1, not reached yet.
    double k = std::floor(next - e);
    if (k < 0) return false;
    double p = k + e;
    return p > prev || (inclusive && p >= prev);
}

int ControllerRuntime::chooseTransition(const AnimationLayer& def, const LayerState& l, double prev,
                                        double next, bool inclusive) const {
    bool loops = l.clip && l.clip->loop;
    auto ready = [&](const StateTransition& t) {
        if (t.hasExitTime && !exitReached(prev, next, t.exitTime, loops, inclusive)) return false;
        return conditionsHold(t);
    };
    // Any-state transitions come before the state's own, and the first ready one in list order
    // wins.
    for (int ti : def.anyState) {
        const StateTransition& t = def.transitions[ti];
        if (t.to == l.state && !t.toSelf) continue;
        if (ready(t)) return ti;
    }
    for (int ti : def.states[l.state].transitions)
        if (ready(def.transitions[ti])) return ti;
    return -1;
}

void ControllerRuntime::transition(LayerState& l, int layerIndex, double prev, double next,
                                   bool inclusive) {
    const AnimationLayer& def = asset_->layers[layerIndex];
    int t = chooseTransition(def, l, prev, next, inclusive);
    // Recorded even when nothing is ready, so update() can skip untimed layers until a parameter
    // changes.
    l.checkedVersion = paramsVersion_;
    if (t < 0) return;
    const StateTransition& tr = def.transitions[t];
    // Triggers are used up only by the transition taken. Layers updated later in the same pass
    // already see them as false.
    for (auto& c : tr.conditions)
        if (c.type == ParameterType::Trigger) param(c.parameter).b = false;
    enter(l, tr.to, tr.offset);
    settle(l, layerIndex);
}

bool ControllerRuntime::fireEvents(const AnimationClip& clip, double prev, double next,
                                   bool inclusive, EventSink& sink, uint64_t generation) {
    auto keep = asset_;  // an event may replace the asset; its clips stay alive until we return
    double kLo = 0, kHi = 0;
    if (clip.loop) {
        kHi = std::floor(next);
        // Starting one pass early catches an event at the very end of a clip: at normalised 1 in
        // pass 1 it falls on 2.0, where an inclusive update may begin.
        kLo = std::max(0.0, std::floor(prev) - 1);
        if (kHi < kLo) return true;
        kLo = std::max(kLo, kHi - kMaxPassesPerUpdate);
    }
    for (double k = kLo; k <= kHi; k += 1) {
        for (const ClipEvent& e : clip.events) {
            double p = k + e.time * clip.inverseLength;
            // The range excludes prev and includes next, so an event on the border of two updates
            // fires once; inclusive adds the start time of a newly entered state.
            if (p < prev || (p == prev && !inclusive) || p > next) continue;
            if (!sink.fireEvent(clip, e) || generation_ != generation) return false;
        }
    }
    return true;
}

}  // namespace engine
