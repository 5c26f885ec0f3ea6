// SoundSource: the component that plays clips on its object through the process mixer.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_player.h"
#include "engine/audio/spectrum.h"
#include "engine/core/component.h"

namespace engine {

class ComponentRegistry;

/// A thin front end over an AudioPlayer in the process Mixer (found in the engine services).
/// Scene data sets "clip", "loop", "volume" (0..1), "pitch" (0..3), "playOnCreate" (default
/// true: the clip starts when the component is first enabled) and "outputGroup" (a mixer
/// group name; empty means "Master"). Disabling the component, deactivating its object or
/// destroying it stops the sound. Without a mixer in the services the source stays silent
/// and says so once.
class SoundSource : public Component {
public:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    std::shared_ptr<AudioClip> clip() const { return clip_; }
    /// Sets the clip; this stops the source's own playback and rewinds it.
    void setClip(std::shared_ptr<AudioClip> clip);
    bool loop() const { return loop_; }
    void setLoop(bool loop);
    float volume() const { return volume_; }
    /// Clamped to 0..1; NaN is refused with a warning.
    void setVolume(float volume);
    float pitch() const { return pitch_; }
    /// Clamped to 0..3; NaN is refused with a warning.
    void setPitch(float pitch);
    bool playOnCreate() const { return playOnCreate_; }
    void setPlayOnCreate(bool play) { playOnCreate_ = play; }
    const std::string& outputGroup() const { return outputGroup_; }
    /// Routes the source to a mixer group; an unknown group logs a warning and changes nothing.
    void setOutputGroup(const std::string& group);

    /// Plays the clip (see AudioPlayer::play); a disabled source logs a warning instead.
    void play();
    void stop();
    void pause();
    /// Plays `clip` once over whatever sounds, without changing the source's clip.
    void playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    /// True while the clip or any one-shot sounds.
    bool isPlaying() const;
    /// Play position of the clip in seconds, and a seek.
    float time() const;
    void setTime(float seconds);
    /// Play position of the clip in sample frames, and a seek.
    int64_t timeSamples() const;
    void setTimeSamples(int64_t frames);
    /// The spectrum of what the source plays (see AudioPlayer::spectrum).
    bool spectrum(std::span<float> out, int channel, FftWindow window);

    /// Registers "SoundSource" with its fields and the methods "play", "stop", "pause" and
    /// "playOneShot" (clip, optionally with a volume scale).
    static void registerType(ComponentRegistry& registry);

private:
    /// The player, made on first need once the object is in a scene with a mixer; null
    /// before that or without a mixer.
    AudioPlayer* player() const;
    void applyFields(AudioPlayer& p) const;
    void playOneShotScaled(std::shared_ptr<AudioClip> clip, float volumeScale) {
        playOneShot(std::move(clip), volumeScale);
    }
    void playOneShotOnce(std::shared_ptr<AudioClip> clip) { playOneShot(std::move(clip), 1.0f); }

    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool playOnCreate_ = true;
    std::string outputGroup_;

    mutable AudioPlayer player_;
    mutable bool playerTried_ = false;
    bool autoPlayed_ = false;
};

}  // namespace engine
