#include "engine/animation/controller_runtime.h"

#include <algorithm>

namespace engine {

void ControllerRuntime::setAsset(std::shared_ptr<const ControllerAsset> asset) {
    asset_ = std::move(asset);
    ++generation_;
    params_.clear();
    layers_.clear();
    if (!asset_) return;
    for (auto& p : asset_->parameters) params_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    for (auto& def : asset_->layers) {
        LayerState l;
        l.state = def.defaultState;
        layers_.push_back(l);
        chooseMotion(layers_.back(), def.states[l.state]);
    }
}

void ControllerRuntime::play(int layer, int state, double normalisedTime) {
    LayerState& l = layers_[layer];
    l.pending = true;
    l.pendingState = state;
    l.pendingTime = normalisedTime;
}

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
    l.blendX = l.blendY = std::numeric_limits<float>::quiet_NaN();
}

void ControllerRuntime::chooseMotion(LayerState& l, const AnimationState& s) {
    if (!s.isBlend()) return;
    float x = params_[s.blendX].f, y = params_[s.blendY].f;
    if (!std::isfinite(x)) x = 0;
    if (!std::isfinite(y)) y = 0;
    if (l.motion >= 0 && x == l.blendX && y == l.blendY) return;
    l.blendX = x;
    l.blendY = y;
    // The motion nearest the point; ties go to the one authored first.
    int best = 0;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < s.motions.size(); ++i) {
        float dx = s.motions[i].position.x - x, dy = s.motions[i].position.y - y;
        float d = dx * dx + dy * dy;
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    l.motion = best;
}

const AnimationClip* ControllerRuntime::clipOf(const LayerState& l, const AnimationState& s) const {
    int clip = s.isBlend() ? (l.motion >= 0 ? s.motions[l.motion].clip : s.motions[0].clip) : s.clip;
    return clip >= 0 ? &asset_->clips[clip] : nullptr;
}

const AnimationClip* ControllerRuntime::currentClip(int layer) {
    LayerState& l = layers_[layer];
    const AnimationState& s = asset_->layers[layer].states[l.state];
    chooseMotion(l, s);
    return clipOf(l, s);
}

bool ControllerRuntime::conditionsHold(const StateTransition& t) const {
    for (auto& c : t.conditions) {
        const ParamValue& v = params_[c.parameter];
        bool isInt = asset_->parameters[c.parameter].type == ParameterType::Int;
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::If: ok = v.b; break;
            case ConditionMode::IfNot: ok = !v.b; break;
            case ConditionMode::Greater: ok = isInt ? v.i > c.intThreshold : v.f > c.threshold; break;
            case ConditionMode::Less: ok = isInt ? v.i < c.intThreshold : v.f < c.threshold; break;
            case ConditionMode::Equals: ok = v.i == c.intThreshold; break;
            case ConditionMode::NotEquals: ok = v.i != c.intThreshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

// Exit time e of a looping state is reached each time the playhead passes k + e (e < 1);
// otherwise once the normalised time is at or beyond e.
static bool exitReached(double prev, double next, double e, bool loops, bool inclusive) {
    if (!loops || e >= 1) return next >= e;
    double k = std::floor(next - e);
    if (k < 0) return false;
    double p = k + e;
    return p > prev || (inclusive && p >= prev);
}

int ControllerRuntime::chooseTransition(const AnimationLayer& def, const LayerState& l, double prev,
                                        double next, bool inclusive, const AnimationClip* clip) const {
    bool loops = clip && clip->loop;
    auto ready = [&](const StateTransition& t) {
        if (t.hasExitTime && !exitReached(prev, next, t.exitTime, loops, inclusive)) return false;
        return conditionsHold(t);
    };
    for (int ti : def.anyState) {
        const StateTransition& t = def.transitions[ti];
        if (t.to == l.state && !t.toSelf) continue;
        if (ready(t)) return ti;
    }
    for (int ti : def.states[l.state].transitions)
        if (ready(def.transitions[ti])) return ti;
    return -1;
}

bool ControllerRuntime::fireEvents(const AnimationClip& clip, double prev, double next, bool inclusive,
                                   EventSink& sink, uint64_t generation) {
    double kLo = 0, kHi = 0;
    if (clip.loop) {
        kHi = std::floor(next);
        kLo = std::max(0.0, std::floor(prev) - 1);
        if (kHi < kLo) return true;
        kLo = std::max(kLo, kHi - kMaxPassesPerUpdate);
    }
    double length = clip.length;
    for (double k = kLo; k <= kHi; k += 1) {
        for (const ClipEvent& e : clip.events) {
            double p = k + e.time / length;
            if (p < prev || (p == prev && !inclusive) || p > next) continue;
            if (!sink.fireEvent(clip, e) || generation_ != generation) return false;
        }
    }
    return true;
}

void ControllerRuntime::update(float dt, EventSink* sink) {
    if (!asset_) return;
    auto keep = asset_;  // an event may replace the asset; its clips stay alive until we return
    uint64_t generation = generation_;
    if (!std::isfinite(dt)) dt = 0;
    for (size_t li = 0; li < layers_.size(); ++li) {
        const AnimationLayer& def = keep->layers[li];
        {
            LayerState& l = layers_[li];
            if (l.pending) {
                l.pending = false;
                enter(l, l.pendingState, l.pendingTime);
            }
        }
        LayerState& l = layers_[li];
        const AnimationState& state = def.states[l.state];
        chooseMotion(l, state);
        const AnimationClip* clip = clipOf(l, state);
        double step = static_cast<double>(dt) * state.speed / (clip ? clip->length : 1.0);
        if (!std::isfinite(step)) step = 0;
        double prev = l.time, next = prev + step;
        // A state's first advancing update includes its start time; a zero step keeps it so.
        bool inclusive = l.entered;
        if (step > 0) l.entered = false;
        l.time = next;
        if (sink && clip && !clip->events.empty() && step > 0 &&
            !fireEvents(*clip, prev, next, inclusive, *sink, generation))
            return;
        int t = chooseTransition(def, l, prev, next, inclusive, clip);
        if (t >= 0) {
            const StateTransition& tr = def.transitions[t];
            for (auto& c : tr.conditions)
                if (keep->parameters[c.parameter].type == ParameterType::Trigger) params_[c.parameter].b = false;
            enter(l, tr.to, tr.offset);
            chooseMotion(l, def.states[l.state]);
        }
    }
}

}  // namespace engine
