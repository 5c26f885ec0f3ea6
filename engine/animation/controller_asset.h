// ControllerAsset: a controller's parameters, clips and layers of states and transitions, as
// read from a JSON file in content/animations/ (see docs/modules/animation.md for the format).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/parameter.h"
#include "engine/core/asset.h"
#include "engine/core/math.h"

namespace engine {

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEquals };

/// One test of a parameter (by index into the asset's parameter list).
struct TransitionCondition {
    int parameter = 0;
    ParameterType type = ParameterType::Bool;  // the parameter's, kept here for the update
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
    int intThreshold = 0;
};

struct StateTransition {
    /// State index in the layer; -1 for a transition from any state.
    int from = -1;
    int to = 0;
    std::vector<TransitionCondition> conditions;
    bool hasExitTime = false;
    /// Normalised time of the source state at which the transition may fire.
    float exitTime = 1;
    /// Normalised time the destination starts at.
    float offset = 0;
    /// For a transition from any state: may it restart the state it leads to?
    bool toSelf = false;
};

/// A motion of a 2D blend state, placed at a point of the (x, y) parameter plane.
struct BlendMotion {
    Vec2 position;
    int clip = -1;
};

struct AnimationState {
    std::string name;
    /// Layer name, '.', state name ("Base.Walk").
    std::string fullPath;
    int shortHash = 0;
    int fullPathHash = 0;
    float speed = 1;
    /// The state's clip (index into the asset's clips), or -1 (no clip, or a blend state).
    int clip = -1;
    /// 2D blend: the two float parameters and the motions, the one nearest the point shown.
    int blendX = -1;
    int blendY = -1;
    std::vector<BlendMotion> motions;
    /// Indices into the layer's transitions leaving this state, in authored order.
    std::vector<int> transitions;
    /// Some of them wait for an exit time (so they are checked even while parameters rest).
    bool timedTransitions = false;

    bool isBlend() const { return !motions.empty(); }
};

struct AnimationLayer {
    std::string name;
    int defaultState = 0;
    std::vector<AnimationState> states;
    std::vector<StateTransition> transitions;
    /// Indices of the transitions from any state, in authored order.
    std::vector<int> anyState;
    bool timedAnyState = false;

    /// The state whose short or full path hash is `hash`, or -1.
    int findState(int hash) const;
};

class ControllerAsset : public Asset {
public:
    std::vector<ParameterInfo> parameters;
    std::vector<AnimationClip> clips;
    std::vector<AnimationLayer> layers;

    /// Index of the parameter with that hash, or -1.
    int findParameter(int hash) const;
    /// Index of the clip with that name, or -1.
    int findClip(const std::string& name) const;
};

}  // namespace engine
