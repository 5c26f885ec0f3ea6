/*
 * Plays a controller asset on one scene object by wrapping a ControllerRuntime, which holds the
 * parameter values, the layers and their current states. Parameter writes and plays go into the
 * runtime after a check; advance() then updates it, lets clip events call methods on the object,
 * and applies the pose to the sprite renderer and the track targets. An event handler can disable
 * the controller or swap its asset, so the pose is applied only if it is still playing the same
 * thing. Problems are logged once per key. The controller is advanced by the animation system
 * while it is listed in the scene's AnimatedSet.
 */
#include "engine/animation/animation_controller.h"

#include <fmt/format.h>

#include "engine/animation/animated_set.h"
#include "engine/animation/method_calls.h"
#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

namespace {
// Gives parameters() something to return by reference when there is no asset.
const std::vector<ParameterInfo> kNoParameters;
}

void AnimationController::setAsset(std::shared_ptr<const ControllerAsset> asset) {
    // Returning here keeps the parameters and playheads as they are; going on would restart every
    // layer.
    if (asset == runtime_.asset()) return;
    runtime_.setAsset(std::move(asset));
    // With appliedFrame_ null, the next frame found counts as a change and reaches showFrame.
    // Until then the renderer keeps its last sprite.
    shownFrame_ = appliedFrame_ = nullptr;
}

const std::vector<ParameterInfo>& AnimationController::parameters() const {
    return runtime_.asset() ? runtime_.asset()->parameters : kNoParameters;
}

const char* AnimationController::assetName() const {
    if (!runtime_.asset()) return "no asset";
    return runtime_.asset()->assetPath().empty() ? "asset made at run time"
                                                 : runtime_.asset()->assetPath().c_str();
}

// The set is mutable because const getters also warn. It is not emptied by setAsset, so a key
// reported under one asset stays quiet under the next.
void AnimationController::warnOnce(const std::string& key, const std::string& text) const {
    if (!warned_.insert(key).second) return;
    Log::warning("Animation controller on '{}' ({}): {}", gameObject().name(), assetName(), text);
}

// Finds the parameter by hash alone; the name only serves the message. Types are not converted, so
// setFloat on an int parameter is refused. The warning key is the label, so the same mistake made
// by name and by hash is logged once for each form.
int AnimationController::parameterIndex(int hash, std::string_view name, ParameterType wanted,
                                        bool triggerAsBool) const {
    // The label is built only for a warning: parameters are read and written every step.
    auto label = [&] { return name.empty() ? fmt::format("hash {}", hash) : std::string(name); };
    int index = runtime_.asset() ? runtime_.asset()->findParameter(hash) : -1;
    if (index < 0) {
        warnOnce(label(), fmt::format("no parameter '{}'", label()));
        return -1;
    }
    ParameterType type = runtime_.asset()->parameters[index].type;
    if (type != wanted && !(triggerAsBool && type == ParameterType::Trigger)) {
        warnOnce(label(), fmt::format("parameter '{}' is a {}, not a {}", label(),
                                      parameterTypeName(type), parameterTypeName(wanted)));
        return -1;
    }
    return index;
}

// The accessors below share this pattern: a negative index has already been reported, and the
// checked type decides which of f, i or b is touched. The index is the same in the asset's
// parameter list and in the runtime's values.
void AnimationController::setFloat(std::string_view name, float value) {
    if (int i = parameterIndex(animationHash(name), name, ParameterType::Float); i >= 0)
        runtime_.param(i).f = value;
}
void AnimationController::setFloat(int hash, float value) {
    if (int i = parameterIndex(hash, {}, ParameterType::Float); i >= 0) runtime_.param(i).f = value;
}
float AnimationController::getFloat(std::string_view name) const {
    int i = parameterIndex(animationHash(name), name, ParameterType::Float);
    return i >= 0 ? runtime_.param(i).f : 0.0f;
}
float AnimationController::getFloat(int hash) const {
    int i = parameterIndex(hash, {}, ParameterType::Float);
    return i >= 0 ? runtime_.param(i).f : 0.0f;
}
void AnimationController::setInteger(std::string_view name, int value) {
    if (int i = parameterIndex(animationHash(name), name, ParameterType::Int); i >= 0)
        runtime_.param(i).i = value;
}
void AnimationController::setInteger(int hash, int value) {
    if (int i = parameterIndex(hash, {}, ParameterType::Int); i >= 0) runtime_.param(i).i = value;
}
int AnimationController::getInteger(std::string_view name) const {
    int i = parameterIndex(animationHash(name), name, ParameterType::Int);
    return i >= 0 ? runtime_.param(i).i : 0;
}
int AnimationController::getInteger(int hash) const {
    int i = parameterIndex(hash, {}, ParameterType::Int);
    return i >= 0 ? runtime_.param(i).i : 0;
}
void AnimationController::setBool(std::string_view name, bool value) {
    if (int i = parameterIndex(animationHash(name), name, ParameterType::Bool); i >= 0)
        runtime_.param(i).b = value;
}
void AnimationController::setBool(int hash, bool value) {
    if (int i = parameterIndex(hash, {}, ParameterType::Bool); i >= 0) runtime_.param(i).b = value;
}
bool AnimationController::getBool(std::string_view name) const {
    // The last argument lets a trigger be read as a bool. setBool doesn't pass it, so a trigger
    // can't be written that way.
    int i = parameterIndex(animationHash(name), name, ParameterType::Bool, true);
    return i >= 0 && runtime_.param(i).b;
}
bool AnimationController::getBool(int hash) const {
    int i = parameterIndex(hash, {}, ParameterType::Bool, true);
    return i >= 0 && runtime_.param(i).b;
}
// A trigger is a flag, not a count: setting it twice before a transition uses it has the effect of
// setting it once.
void AnimationController::setTrigger(std::string_view name) {
    if (int i = parameterIndex(animationHash(name), name, ParameterType::Trigger); i >= 0)
        runtime_.param(i).b = true;
}
void AnimationController::setTrigger(int hash) {
    if (int i = parameterIndex(hash, {}, ParameterType::Trigger); i >= 0)
        runtime_.param(i).b = true;
}
void AnimationController::resetTrigger(std::string_view name) {
    if (int i = parameterIndex(animationHash(name), name, ParameterType::Trigger); i >= 0)
        runtime_.param(i).b = false;
}
void AnimationController::resetTrigger(int hash) {
    if (int i = parameterIndex(hash, {}, ParameterType::Trigger); i >= 0)
        runtime_.param(i).b = false;
}

void AnimationController::setSpeed(float speed) {
    // advance() multiplies each delta by the speed, so a NaN or infinity would spoil the playhead.
    // The old speed stays in force; zero and negative values are accepted.
    if (!std::isfinite(speed)) {
        warnOnce("speed", fmt::format("speed {} ignored", floatText(speed)));
        return;
    }
    speed_ = speed;
}

void AnimationController::play(std::string_view state, int layer, float normalisedTime) {
    play(animationHash(state), layer, normalisedTime);
}

void AnimationController::play(int stateHash, int layer, float normalisedTime) {
    const auto& asset = runtime_.asset();
    // -1 is the one negative layer allowed. It widens the search to all layers, but only the first
    // match plays: a state found in layers 1 and 2 starts on layer 1 alone. The time is handed on
    // unchanged, including the NaN of kKeepTime.
    if (!asset || layer >= runtime_.layerCount() || layer < -1) return;
    int first = layer < 0 ? 0 : layer, last = layer < 0 ? runtime_.layerCount() - 1 : layer;
    for (int l = first; l <= last; ++l) {
        int s = asset->layers[l].findState(stateHash);
        if (s >= 0) {
            runtime_.play(l, s, normalisedTime);
            return;
        }
    }
}

std::string AnimationController::currentStateName(int layer) const {
    // layerCount() is 0 without an asset, so this range check also protects the asset access
    // below. The other layer queries rely on the same guard.
    if (layer < 0 || layer >= layerCount()) return {};
    return runtime_.asset()->layers[layer].states[runtime_.currentState(layer)].name;
}

int AnimationController::currentStateFullPathHash(int layer) const {
    if (layer < 0 || layer >= layerCount()) return 0;
    return runtime_.asset()->layers[layer].states[runtime_.currentState(layer)].fullPathHash;
}

int AnimationController::currentStateShortHash(int layer) const {
    if (layer < 0 || layer >= layerCount()) return 0;
    return runtime_.asset()->layers[layer].states[runtime_.currentState(layer)].shortHash;
}

float AnimationController::currentStateNormalisedTime(int layer) const {
    if (layer < 0 || layer >= layerCount()) return 0;
    return static_cast<float>(runtime_.normalisedTime(layer));
}

bool AnimationController::isInState(std::string_view name, int layer) const {
    if (layer < 0 || layer >= layerCount()) return false;
    const AnimationState& s = runtime_.asset()->layers[layer].states[runtime_.currentState(layer)];
    return s.name == name || s.fullPath == name;
}

bool AnimationController::hasState(int layer, int stateHash) const {
    if (layer < 0 || layer >= layerCount()) return false;
    return runtime_.asset()->layers[layer].findState(stateHash) >= 0;
}

// A negative layer searches them all, while one past the end matches nothing and gives 0. A state
// that exists but has no clip counts as one second, so 0 means that the state was not found.
float AnimationController::stateLength(int stateHash, int layer) const {
    for (int l = 0; l < layerCount(); ++l) {
        if (layer >= 0 && l != layer) continue;
        const AnimationLayer& def = runtime_.asset()->layers[l];
        int s = def.findState(stateHash);
        if (s < 0) continue;
        const AnimationState& st = def.states[s];
        int clip = st.isBlend() ? st.motions[0].clip : st.clip;
        return clip >= 0 ? runtime_.asset()->clips[clip].length : 1.0f;
    }
    return 0;
}

void AnimationController::showFrame(const SpriteFrameRef* frame) {
    // Recorded even when there is no renderer or the frame has no sprite, so a failed attempt is
    // not repeated until the frame changes. The caller must pass a non-null frame.
    appliedFrame_ = frame;
    SpriteRenderer* renderer = renderer_.get();
    // The renderer is looked up again whenever the cached reference is empty.
    if (!renderer) renderer_ = renderer = gameObject().getComponent<SpriteRenderer>();
    if (renderer && frame->sprite) renderer->sprite = frame->sprite;
}

bool AnimationController::fireEvent(const AnimationClip& clip, const ClipEvent& event) {
    // Tells advance() to check, after the update, that the controller is still playing before it
    // applies the pose.
    eventsFired_ = true;
    ComponentRegistry* registry = scene().context().registry;
    std::span<const Value> args;
    // The span points at the event's own argument without copying it; an event with no argument
    // calls the method with an empty list.
    if (!std::holds_alternative<std::monostate>(event.argument))
        args = std::span<const Value>(&event.argument, 1);
    int receivers = registry ? callOnObject(*registry, gameObject(), event.method, args) : 0;
    if (receivers == 0)
        warnOnce("event:" + event.method,
                 fmt::format("event '{}' of clip '{}' has no receiver", event.method, clip.name));
    // Read after the handlers have run, since one of them may have disabled this controller; the
    // result goes back to the runtime.
    return isActiveAndEnabled();
}

// Walks down one path segment at a time. For "Body/Head" the first pass finds Body and moves start
// to 5, the second finds Head and moves it to 10, past the size of 9, which ends the loop. A
// missing child makes t null and stops the walk early.
SceneObject* AnimationController::trackTarget(const std::string& path) {
    if (path.empty()) return &gameObject();
    Transform* t = &transform();
    size_t start = 0;
    while (t && start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        t = t->find(path.substr(start, end - start));
        start = end + 1;
    }
    return t ? &t->gameObject() : nullptr;
}

void AnimationController::applyTracks(int layer) {
    {
        // The clip is used unchecked: applyPose() calls this only for layers that report tracks.
        const AnimationClip* clip = runtime_.currentClip(layer);
        float local = clip->localTime(runtime_.normalisedTime(layer));
        for (const PropertyTrack& track : clip->tracks) {
            // Looked up by path on every update, so children added, renamed or removed during play
            // are taken into account.
            SceneObject* target = trackTarget(track.target);
            if (!target) {
                warnOnce("target:" + track.target,
                         fmt::format("clip '{}' animates '{}' of child '{}', which does not exist",
                                     clip->name, track.binding->name, track.target));
                // Only this track is skipped; the clip's other tracks still apply.
                continue;
            }
            auto value = track.sample(local);
            if (!track.binding->apply(*target, value.data()))
                warnOnce("property:" + track.target + ":" + track.binding->name,
                         fmt::format("clip '{}' animates '{}' of '{}', which has no such component",
                                     clip->name, track.binding->name, target->name()));
        }
    }
}

void AnimationController::onEnable() {
    AnimatedSet::of(scene()).controllers.add(this);
}

void AnimationController::onDisable() {
    // Uses get rather than of(), so that disabling doesn't create a set just to remove from it.
    if (auto* set = scene().services().get<AnimatedSet>()) set->controllers.remove(this);
}

}  // namespace engine
