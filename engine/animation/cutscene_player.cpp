/*
 * Plays a timeline on scene objects by sending signals, switching objects on and off and starting
 * controller states. play() resolves each track to an object and places the playhead; each
 * advance() then fires due signals before it applies the other tracks, and finishes the tracks at
 * the end. Signal handlers and activation changes can call back into the player, so play from a
 * stop, stop(), setTime() and a change of timeline all raise runId_. Loops that run such code
 * compare it with the value they started with and give up when it differs.
 */
#include "engine/animation/cutscene_player.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/animation/animated_set.h"
#include "engine/animation/method_calls.h"
#include "engine/core/log.h"
#include "engine/core/number_text.h"

namespace engine {

// The key, not the text, decides what counts as a repeat; setTimeline() clears the keys so a new
// timeline reports its own problems. The timeline may be null here, as when play() is called
// without one.
void CutscenePlayer::warnOnce(const std::string& key, const std::string& text) {
    if (!warned_.insert(key).second) return;
    const char* asset = timeline_ && !timeline_->assetPath().empty()
                            ? timeline_->assetPath().c_str()
                            : "timeline made at run time";
    Log::warning("Cut-scene player on '{}' ({}): {}", gameObject().name(), asset, text);
}

void CutscenePlayer::setTimeline(std::shared_ptr<const TimelineAsset> timeline) {
    if (timeline == timeline_) return;
    // Stopping comes before the swap because finishTracks() needs the old timeline's tracks and
    // their objects.
    if (state_ != State::Stopped) stop();
    timeline_ = std::move(timeline);
    ++runId_;
    time_ = 0;
    nextCue_ = 0;
    objects_.clear();
    warned_.clear();
}

// Bindings are kept by track name and outlast a change of timeline. If tracks are already
// resolved, the new object takes over at once; otherwise resolveTracks() picks it up.
void CutscenePlayer::bind(const std::string& track, SceneObject* object) {
    explicitBindings_[track] = Ref<SceneObject>(object);
    if (!timeline_) return;
    for (size_t i = 0; i < timeline_->tracks.size() && i < objects_.size(); ++i)
        if (timeline_->tracks[i].name == track) objects_[i] = Ref<SceneObject>(object);
}

void CutscenePlayer::resolveTracks() {
    const auto& tracks = timeline_->tracks;
    objects_.assign(tracks.size(), {});
    activeBefore_.assign(tracks.size(), false);
    clipStarted_.assign(tracks.size(), {});
    for (size_t i = 0; i < tracks.size(); ++i) {
        const TimelineTrack& t = tracks[i];
        SceneObject* object = nullptr;
        // An explicit binding wins even when its object is null or gone; the name in the asset is
        // then not tried. A track that names no object drives the player's own.
        if (auto it = explicitBindings_.find(t.name); it != explicitBindings_.end())
            object = it->second.get();
        else if (t.object.empty())
            object = &gameObject();
        else
            object = scene().find(t.object, true);
        if (!object)
            warnOnce("object:" + t.name,
                     fmt::format("track '{}' drives object '{}', which does not exist", t.name,
                                 t.object));
        objects_[i] = Ref<SceneObject>(object);
        // Remembered for AfterPlay::Revert, so it must be read before any track changes the
        // object.
        activeBefore_[i] = object && object->activeSelf();
        clipStarted_[i].assign(t.clips.size(), false);
    }
}

void CutscenePlayer::play() {
    if (!timeline_) {
        warnOnce("timeline", "play() without a timeline");
        return;
    }
    // Resuming keeps the objects, the next cue and the started clips; only a start from Stopped
    // resolves them again.
    if (state_ == State::Paused) {
        state_ = State::Playing;
        return;
    }
    if (state_ == State::Playing) return;
    ++runId_;
    // A timeline that ran to its end leaves time_ there, so the next play starts over; a time set
    // earlier while stopped is kept.
    if (time_ >= timeline_->duration) time_ = 0;
    resolveTracks();
    // Must follow resolveTracks(), which sizes and clears the started flags that setTime() fills
    // in.
    setTime(time_);
    state_ = State::Playing;
}

void CutscenePlayer::pause() {
    if (state_ == State::Playing) state_ = State::Paused;
}

void CutscenePlayer::stop() {
    ++runId_;
    if (state_ != State::Stopped) {
        // Set before finishTracks(), so a stop() called while objects are being switched does not
        // finish the tracks twice.
        state_ = State::Stopped;
        finishTracks();
    }
    time_ = 0;
    nextCue_ = 0;
}

void CutscenePlayer::setTime(double t) {
    if (!timeline_) return;
    // Infinity and NaN go to 0 rather than to the end.
    if (!std::isfinite(t) || t < 0) t = 0;
    t = std::min(t, static_cast<double>(timeline_->duration));
    ++runId_;
    time_ = t;
    const auto& cues = timeline_->cues;
    // Needs cues sorted by time. Cues before t are skipped and those exactly at t still fire: with
    // cues at 1, 2, 2 and 3, seeking to 2 makes index 1 the next.
    nextCue_ = static_cast<size_t>(
        std::lower_bound(cues.begin(), cues.end(), t,
                         [](const TimelineAsset::Cue& c, double v) { return c.time < v; }) -
        cues.begin());
    for (size_t i = 0; i < clipStarted_.size(); ++i)
        for (size_t c = 0; c < clipStarted_[i].size(); ++c)
            clipStarted_[i][c] = timeline_->tracks[i].clips[c].start < t;
    firstUpdate_ = true;
}

bool CutscenePlayer::fireSignals(double upTo) {
    uint64_t run = runId_;
    ComponentRegistry* registry = scene().context().registry;
    const auto& cues = timeline_->cues;
    while (nextCue_ < cues.size() && cues[nextCue_].time <= upTo) {
        // The cue is copied and the index moved on before the call, since the handler may seek or
        // replace the timeline.
        const TimelineAsset::Cue cue = cues[nextCue_++];
        const TimelineTrack& track = timeline_->tracks[cue.track];
        const TimelineSignal& s = track.signals[cue.signal];
        SceneObject* object = objects_[cue.track].get();
        if (!object) {
            // Only a destroyed object is reported here; one that was never found was reported by
            // resolveTracks().
            if (objects_[cue.track].wasDestroyed())
                warnOnce("gone:" + track.name,
                         fmt::format("the object of track '{}' was destroyed", track.name));
            continue;
        }
        std::vector<Value> args;
        for (const SignalArgument& a : s.args) {
            if (a.objectName.empty()) {
                args.push_back(a.value);
                continue;
            }
            SceneObject* o = scene().find(a.objectName, true);
            if (!o)
                warnOnce("arg:" + a.objectName,
                         fmt::format("signal '{}' at {} s names object '{}', which does not exist",
                                     s.method, floatText(s.time), a.objectName));
            // A missing object is passed as a null reference, so the signal is still sent.
            args.push_back(Ref<SceneObject>(o));
        }
        int receivers =
            registry ? callOnObject(*registry, *object, s.method, args, s.component) : 0;
        if (receivers == 0)
            warnOnce(
                fmt::format("method:{}:{}:{}", track.name, s.component, s.method),
                fmt::format("signal '{}' at {} s: no component{} of '{}' has it", s.method,
                            floatText(s.time), s.component.empty() ? "" : " '" + s.component + "'",
                            object->name()));
        // Checked before the loop touches the cues again, which may belong to a replaced timeline.
        // After a pause, nextCue_ already points past this cue, so resuming continues with the
        // next one.
        if (run != runId_ || state_ != State::Playing) return false;
    }
    return true;
}

void CutscenePlayer::applyActivation(const TimelineTrack& track, SceneObject& object, double t) {
    double end = timeline_->duration;
    bool active = false;
    // A clip covers its start but not its end, so one ending at 4 gives way to one starting at 4.
    // A clip that reaches the end of the timeline stays active there: with duration 10, a clip
    // from 6 to 10 is still on at 10.
    for (const TimelineClip& c : track.clips)
        if (c.start <= t && (t < c.end || (c.end >= end && t >= end))) active = true;
    if (object.activeSelf() != active) object.setActive(active);
}

void CutscenePlayer::applyAnimation(size_t index, const TimelineTrack& track, SceneObject& object,
                                    double t, double dt) {
    auto& started = clipStarted_[index];
    int toPlay = -1;
    for (size_t c = 0; c < track.clips.size(); ++c)
        if (!started[c] && track.clips[c].start <= t) {
            // Every clip passed is marked, but only the last in the list plays when a long step
            // crosses several.
            started[c] = true;
            toPlay = static_cast<int>(c);
        }
    // setTime() marks clips before the playhead as started, so the loop above would pass over the
    // one that should be showing.
    if (firstUpdate_) {
        // After a play or a seek the clip under the playhead plays from where the playhead is.
        for (size_t c = 0; c < track.clips.size(); ++c)
            if (track.clips[c].start <= t) toPlay = static_cast<int>(c);
    }
    if (toPlay < 0) return;
    // The controller advances by this frame's step after the play, so it starts one step
    // early and ends the frame where the timeline is.
    double offset = t - track.clips[toPlay].start - dt;
    const TimelineClip& clip = track.clips[toPlay];
    auto* controller = object.getComponent<AnimationController>();
    if (!controller) {
        warnOnce("controller:" + track.name,
                 fmt::format("track '{}': object '{}' has no animation controller", track.name,
                             object.name()));
        return;
    }
    int hash = animationHash(clip.state);
    bool found = false;
    // A negative layer accepts the state on any layer.
    for (int l = 0; l < controller->layerCount(); ++l)
        if ((clip.layer < 0 || clip.layer == l) && controller->hasState(l, hash)) found = true;
    if (!found) {
        warnOnce("state:" + track.name + ":" + clip.state,
                 fmt::format("track '{}': the controller of '{}' has no state '{}'", track.name,
                             object.name(), clip.state));
        return;
    }
    float length = controller->stateLength(hash, clip.layer);
    // play() takes normalised time. For a clip starting at 2 s, a step from 1.95 to 2.05 gives an
    // offset of -0.05 s, or -0.1 in a state 0.5 s long. A state without length starts at 0.
    controller->play(hash, clip.layer, static_cast<float>(length > 0 ? offset / length : 0));
}

// Only activation tracks have something to undo or settle; animated objects stay in the state they
// reached. Tracks whose object is gone are skipped.
void CutscenePlayer::finishTracks() {
    if (!timeline_) return;
    for (size_t i = 0; i < timeline_->tracks.size() && i < objects_.size(); ++i) {
        const TimelineTrack& t = timeline_->tracks[i];
        SceneObject* o = objects_[i].get();
        if (t.type != TimelineTrackType::Activation || !o) continue;
        switch (t.afterPlay) {
            case AfterPlay::Leave:
                break;
            case AfterPlay::Active:
                o->setActive(true);
                break;
            case AfterPlay::Inactive:
                o->setActive(false);
                break;
            case AfterPlay::Revert:
                o->setActive(activeBefore_[i]);
                break;
        }
    }
}

void CutscenePlayer::advance(float dt) {
    if (state_ != State::Playing || !timeline_) return;
    uint64_t run = runId_;
    if (!std::isfinite(dt) || dt < 0) dt = 0;
    double end = timeline_->duration, prev = time_;
    time_ = std::min(time_ + dt, end);
    if (!fireSignals(time_)) return;
    // The step is measured after clamping to the end, so the last frame hands the animation tracks
    // only the time that really passed.
    double t = time_, step = time_ - prev;
    for (size_t i = 0; i < timeline_->tracks.size(); ++i) {
        const TimelineTrack& track = timeline_->tracks[i];
        SceneObject* object = objects_[i].get();
        if (!object || track.type == TimelineTrackType::Signal) continue;
        if (track.type == TimelineTrackType::Activation)
            applyActivation(track, *object, t);
        else
            applyAnimation(i, track, *object, t, step);
        if (run != runId_ || state_ != State::Playing) return;
    }
    // Cleared only after every track was applied; an update cut short by a pause leaves it set,
    // and the next one places the clips again.
    firstUpdate_ = false;
    if (time_ >= end) {
        state_ = State::Stopped;
        finishTracks();
        // Comes last, with the player already stopped, so a listener can call play() to start
        // over.
        finished.invoke();
    }
}

void CutscenePlayer::onStart() {
    if (playOnStart) play();
}

void CutscenePlayer::onEnable() {
    AnimatedSet::of(scene()).cutscenes.add(this);
}

void CutscenePlayer::onDisable() {
    if (auto* set = scene().services().get<AnimatedSet>()) set->cutscenes.remove(this);
}

}  // namespace engine
