// One sound source in a mixer: clip, loop, volume, pitch, play position, one-shots, spectrum.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/spectrum.h"

namespace engine {

class Mixer;

/// A handle that owns one source inside a Mixer; the state lives in the mixer, so the audio
/// device reads it without a copy. Made and used on the main thread; every call takes the
/// mixer's audio lock. A default-made player, or one whose mixer is gone, is detached: its
/// calls do nothing and its queries read "stopped".
///
/// Ranges: volume 0..1 and pitch 0..3 are clamped; NaN is refused with a warning and the old
/// value kept. Pitch scales the playback rate (and so the length heard) by resampling; a pitch
/// of 0 holds the source silent where it is.
class AudioPlayer {
public:
    AudioPlayer() = default;
    /// Registers a stopped source in `mixer`'s master group; `name` appears in messages.
    explicit AudioPlayer(Mixer& mixer, std::string name = "sound source");
    ~AudioPlayer();
    AudioPlayer(AudioPlayer&& other) noexcept;
    AudioPlayer& operator=(AudioPlayer&& other) noexcept;
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    /// True while the player owns a source in a live mixer.
    bool attached() const;
    const std::string& name() const { return name_; }

    /// Sets the clip the source plays; this stops the source's own playback (one-shots go on)
    /// and rewinds it. Null leaves the source without a clip, so play() stays silent.
    void setClip(ClipPtr clip);
    ClipPtr clip() const;
    void setLoop(bool loop);
    bool loop() const;
    void setVolume(float volume);
    float volume() const;
    void setPitch(float pitch);
    float pitch() const;
    /// Routes the source to a mixer group by name; an unknown name logs a warning and keeps
    /// the current group.
    bool setOutputGroup(std::string_view group);
    /// The name of the group the source feeds ("Master" by default).
    std::string outputGroup() const;

    /// Starts the clip: from its current position when stopped (0 unless time was set), from
    /// where it was when paused (paused one-shots resume too), from the start when playing.
    /// Without a clip it logs a warning and stays silent.
    void play();
    /// Stops the clip and rewinds it, and silences every one-shot.
    void stop();
    /// Holds the clip and the one-shots where they are until the next play().
    void pause();
    /// Plays `clip` once over whatever sounds, at the source's volume times `volumeScale`
    /// (0..1) and its pitch, without changing the source's clip. Up to 16 overlap; a further
    /// one replaces the oldest.
    void playOneShot(ClipPtr clip, float volumeScale = 1.0f);
    /// True while the clip plays (not paused) or any one-shot sounds.
    bool isPlaying() const;
    /// True while the clip is paused.
    bool isPaused() const;

    /// Play position of the clip in seconds; 0 without a clip or when stopped.
    float time() const;
    /// Moves the play position, clamped to the clip; ignored without a clip.
    void setTime(float seconds);
    /// Play position of the clip in sample frames.
    int64_t timeSamples() const;
    void setTimeSamples(int64_t frames);

    /// The magnitude spectrum of the source's recent output (after its volume, before its
    /// group) on output channel `channel` (0 left, 1 right) into `out`, whose size is the bin
    /// count (a power of two, 64..8192). The source records its output from the first request
    /// on, so that first request reads silence. Bad arguments log a warning, zero `out` and
    /// return false. Scaling: see SpectrumAnalyzer.
    bool spectrum(std::span<float> out, int channel, FftWindow window);

private:
    void release();
    /// Tells the mixer's observers that `clip` started (nothing for a null clip).
    void announce(ClipPtr clip, bool oneShot);
    /// Puts a one-shot into a free (or the oldest) slot; false when nothing started.
    bool startOneShot(const ClipPtr& clip, float volumeScale);

    Mixer* mixer_ = nullptr;
    std::weak_ptr<int> mixerAlive_;
    int index_ = -1;
    uint32_t generation_ = 0;
    std::string name_;
    std::unique_ptr<SpectrumAnalyzer> analyzer_;
    std::vector<float> recent_;
};

}  // namespace engine
