// AnimationController: the component that plays a controller asset on its object: parameters
// by name or hash, states and normalised time, clip events, sprite frames and property tracks.
#pragma once

#include <limits>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/controller_runtime.h"
#include "engine/animation/sprite_frame.h"
#include "engine/core/component.h"

namespace engine {

class SpriteRenderer;

/// Which clock advances a controller: scaled game time or real (unscaled) time.
enum class AnimationUpdateMode { Normal, UnscaledTime };

/// Advances in the frame's animation phase (after the routine pass, before onLateFrame) while
/// enabled on an active object. Parameter writes and plays may come from any hook; a play
/// takes effect at the controller's next update, before its transitions are evaluated.
class AnimationController : public Component, private ControllerRuntime::EventSink {
public:
    static constexpr float kKeepTime = std::numeric_limits<float>::quiet_NaN();

    /// Assigns the asset (also to a controller made at run time): parameters take their
    /// defaults and every layer starts its default state at time 0. The same asset again
    /// changes nothing; null clears the controller.
    void setAsset(std::shared_ptr<const ControllerAsset> asset);
    /// The asset played (null: none).
    const std::shared_ptr<const ControllerAsset>& asset() const { return runtime_.asset(); }

    /// The asset's parameters with their types and defaults (empty without an asset).
    const std::vector<ParameterInfo>& parameters() const;
    /// How many parameters the asset has.
    int parameterCount() const { return static_cast<int>(parameters().size()); }

    // Parameters by name or by animationHash(name). An unknown name, or one of another type,
    // logs one warning per name and does nothing (reads give 0 / false).
    void setFloat(std::string_view name, float value);
    void setFloat(int hash, float value);
    float getFloat(std::string_view name) const;
    float getFloat(int hash) const;
    void setInteger(std::string_view name, int value);
    void setInteger(int hash, int value);
    int getInteger(std::string_view name) const;
    int getInteger(int hash) const;
    void setBool(std::string_view name, bool value);
    void setBool(int hash, bool value);
    /// A bool's value, or whether a trigger is set.
    bool getBool(std::string_view name) const;
    bool getBool(int hash) const;
    /// A trigger stays set until a transition that tests it fires, or until reset.
    void setTrigger(std::string_view name);
    void setTrigger(int hash);
    void resetTrigger(std::string_view name);
    void resetTrigger(int hash);

    /// Multiplies the clock the controller runs on (1: normal speed).
    float speed() const { return speed_; }
    void setSpeed(float speed);
    /// The clock the controller runs on: scaled game time or real time.
    AnimationUpdateMode updateMode() const { return updateMode_; }
    void setUpdateMode(AnimationUpdateMode mode) { updateMode_ = mode; }

    /// Plays a state (short name "Walk" or full path "Base.Walk", or either's hash) on a layer
    /// (-1: the first layer that has it) at a normalised time (kKeepTime: the current time if
    /// the state is already playing, else 0) from the next update on. An unknown state does
    /// nothing, silently.
    void play(std::string_view state, int layer = -1, float normalisedTime = kKeepTime);
    void play(int stateHash, int layer = -1, float normalisedTime = kKeepTime);

    /// Layers of the asset (0 without one).
    int layerCount() const { return runtime_.asset() ? runtime_.layerCount() : 0; }
    /// The current state's name, or "" without an asset or for a layer out of range.
    std::string currentStateName(int layer = 0) const;
    /// Hashes of the current state's full path ("Base.Walk") and short name ("Walk"); 0 when none.
    int currentStateFullPathHash(int layer = 0) const;
    int currentStateShortHash(int layer = 0) const;
    /// Unwrapped: 2.25 after two and a quarter loops.
    float currentStateNormalisedTime(int layer = 0) const;
    /// True when the current state of `layer` has that short name or full path.
    bool isInState(std::string_view name, int layer = 0) const;
    /// True when `layer` has a state with that short or full path hash.
    bool hasState(int layer, int stateHash) const;
    /// Seconds of one pass of a state's clip (a blend: its first motion), at speed 1; 0 when
    /// no layer (or not `layer`) has the state.
    float stateLength(int stateHash, int layer = -1) const;

    /// The sprite frame shown now (the last layer whose clip has frames), or null.
    const SpriteFrameRef* currentSpriteFrame() const { return shownFrame_; }

    /// Advances by `dt` seconds of its clock now, fires events and applies the pose (sprite
    /// frame to the object's SpriteRenderer when it changes, property tracks every update); the
    /// animation system calls it once per frame with the delta of the update mode.
    void advance(float dt) {
        if (advanceQuiet(dt)) return;
        if (!runtime_.asset()) return;
        uint64_t generation = runtime_.generation();
        eventsFired_ = false;
        runtime_.update(dt * speed_, this);
        // An event may have disabled or re-assigned the controller; the new asset shows from its
        // own first update.
        if (eventsFired_ && !stillPlaying(generation)) return;
        applyPose();
    }

    void onEnable() override;
    void onDisable() override;

private:
    bool fireEvent(const AnimationClip& clip, const ClipEvent& event) override;
    int parameterIndex(int hash, std::string_view name, ParameterType wanted,
                       bool triggerAsBool = false) const;
    void warnOnce(const std::string& key, const std::string& text) const;
    const char* assetName() const;
    friend class AnimationSystem;
    /// The whole update when only time can change the controller (one layer, parameters at
    /// rest, no pending play, events, tracks or exit times); false otherwise.
    bool advanceQuiet(float dt) {
        if (!runtime_.quiet()) return false;
        runtime_.advanceQuiet(dt * speed_);
        const SpriteFrameRef* frame = runtime_.currentFrame(0);
        shownFrame_ = frame;
        if (frame && frame != appliedFrame_) showFrame(frame);
        return true;
    }
    bool stillPlaying(uint64_t generation) const {
        return runtime_.generation() == generation && runtime_.asset() && isActiveAndEnabled();
    }
    void applyPose() {
        const SpriteFrameRef* frame = nullptr;
        for (int l = 0, n = runtime_.layerCount(); l < n; ++l) {
            if (const SpriteFrameRef* f = runtime_.currentFrame(l)) frame = f;
            if (runtime_.hasTracks(l)) applyTracks(l);
        }
        shownFrame_ = frame;
        if (frame && frame != appliedFrame_) showFrame(frame);
    }
    void showFrame(const SpriteFrameRef* frame);
    void applyTracks(int layer);
    SceneObject* trackTarget(const std::string& path);

    // The members the per-frame update reads first (see ControllerRuntime::LayerState).
    float speed_ = 1;
    AnimationUpdateMode updateMode_ = AnimationUpdateMode::Normal;
    bool eventsFired_ = false;
    const SpriteFrameRef* shownFrame_ = nullptr;
    const SpriteFrameRef* appliedFrame_ = nullptr;
    ControllerRuntime runtime_;
    Ref<SpriteRenderer> renderer_;  // the object's renderer, found when a frame is first shown
    mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
