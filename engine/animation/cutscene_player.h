// CutscenePlayer: plays a timeline asset on the scene: signals call registered methods at
// their times, activation tracks switch objects, animation tracks play controller states.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/animation_controller.h"
#include "engine/animation/timeline_asset.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {

/// Advances in the frame's animation phase, before the controllers (so a state it plays shows
/// in the same frame), while enabled on an active object. Signals run inside that update; they
/// may play, pause, stop or seek this player (the rest of that update is then skipped).
class CutscenePlayer : public Component {
public:
    enum class State { Stopped, Playing, Paused };

    /// Plays from the start once the component starts.
    bool playOnStart = false;
    AnimationUpdateMode updateMode = AnimationUpdateMode::Normal;
    /// Invoked when the playhead reaches the end (not on stop()).
    Event<> finished;

    /// Replaces the timeline; a playing one stops first.
    void setTimeline(std::shared_ptr<const TimelineAsset> timeline);
    const std::shared_ptr<const TimelineAsset>& timeline() const { return timeline_; }

    /// Stopped: starts from 0 (objects of the tracks are looked up now); paused: resumes;
    /// playing: nothing.
    void play();
    /// Holds the playhead where it is until play().
    void pause();
    /// Back to time 0, not playing; activation tracks take their after-play state.
    void stop();
    /// Moves the playhead: signals before `t` are skipped, the one at `t` fires next update.
    void setTime(double t);

    /// Stopped, playing or paused; the playhead in seconds; the timeline's length.
    State state() const { return state_; }
    bool isPlaying() const { return state_ == State::Playing; }
    double time() const { return time_; }
    double duration() const { return timeline_ ? timeline_->duration : 0.0; }

    /// Drives the track named `track` with `object` instead of the object named in the asset.
    void bind(const std::string& track, SceneObject* object);

    /// Advances by `dt` seconds of its clock; the animation system calls it once per frame.
    void advance(float dt);

    void onStart() override;
    void onEnable() override;
    void onDisable() override;

private:
    void resolveTracks();
    bool fireSignals(double upTo);
    void applyActivation(const TimelineTrack& track, SceneObject& object, double t);
    void applyAnimation(size_t trackIndex, const TimelineTrack& track, SceneObject& object,
                        double t, double dt);
    void finishTracks();
    void warnOnce(const std::string& key, const std::string& text);

    std::shared_ptr<const TimelineAsset> timeline_;
    State state_ = State::Stopped;
    double time_ = 0;
    size_t nextCue_ = 0;
    bool firstUpdate_ = false;
    uint64_t runId_ = 0;
    std::map<std::string, Ref<SceneObject>> explicitBindings_;
    std::vector<Ref<SceneObject>> objects_;       // per track, resolved at play
    std::vector<bool> activeBefore_;              // per track, for AfterPlay::Revert
    std::vector<std::vector<bool>> clipStarted_;  // per animation track and clip
    std::set<std::string> warned_;
};

}  // namespace engine
