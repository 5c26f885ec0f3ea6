// The mixer: sources, groups with levels in dB, exposed parameters, and the float mix.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/source_state.h"
#include "engine/core/event.h"

namespace engine {

/// Serialises mixer state against an audio thread. Only the SDL device installs one (it maps
/// to SDL_LockAudioDevice); without one the mixer runs on the main thread alone.
class AudioLock {
public:
    virtual ~AudioLock() = default;
    virtual void lock() = 0;
    virtual void unlock() = 0;
};

/// A sound that began to play: a source's clip started (or restarted) or a one-shot fired.
struct SoundStarted {
    std::string source;  ///< the sound source's name (its object's)
    ClipPtr clip;
    bool oneShot = false;
};

/// Mixes every playing source into one stereo float stream. Each source feeds one group; a
/// group's gain is its level in dB times the gains of its parents up to "Master", the root.
/// Sums stay in float and are clipped to [-1, 1] only at the output. The mixer knows nothing
/// of game time: it advances only as far as its device asks, on unscaled time.
///
/// Threading: every public call except mix() takes the installed AudioLock, so the main
/// thread may call them while SDL's audio thread runs mix(). Sources (AudioPlayer) must be
/// made and used on the main thread.
class Mixer {
public:
    static constexpr int kChannels = 2;
    static constexpr int kMasterGroup = 0;

    /// A mixer producing stereo output at `sampleRate` Hz (clamped to 8000..192000).
    explicit Mixer(int sampleRate = 48000);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    int sampleRate() const { return rate_; }

    /// Adds a group under `parent` at its authored level; a duplicate name or an unknown
    /// parent logs a warning and returns false.
    bool addGroup(const std::string& name, std::string_view parent = "Master",
                  float volumeDb = 0.0f);
    /// A group's index by name, or -1.
    int findGroup(std::string_view name) const;
    /// A group's name; "Master" for an index out of range.
    const std::string& groupName(int group) const;
    /// Linear gain of a group, its parents included.
    float groupGain(int group) const;
    /// The parent of a group, or -1 for the master and unknown groups.
    int groupParent(int group) const;

    /// Exposes the level of `group` under the parameter `name` (one parameter per group).
    bool exposeParameter(const std::string& name, std::string_view group);
    /// Sets an exposed level in dB, clamped to -80..+24; unknown names and NaN are refused
    /// with a warning.
    bool setParameter(std::string_view name, float db);
    /// The current value of an exposed level in dB; nothing (and a warning) for an unknown name.
    std::optional<float> getParameter(std::string_view name) const;
    /// Returns an exposed level to its group's authored level.
    bool clearParameter(std::string_view name);
    /// The group an exposed parameter controls, or -1 (quietly) when there is none.
    int parameterGroup(std::string_view name) const;

    /// Mixes `frames` stereo frames into `out` (interleaved, overwritten) and advances every
    /// source. Only audio devices call this: SDL's callback with the device lock already held,
    /// or the null sink on the main thread. It takes no lock itself and must not be called
    /// from the main thread while an SDL device is open.
    void mix(float* out, int frames);
    /// Drops the clips of finished one-shots; devices call it each frame on the main thread,
    /// so no clip is ever freed on the audio thread.
    void releaseFinished();
    /// Installs (or, with null, removes) the lock guarding state against the audio thread.
    /// Call only while no audio thread is running.
    void setAudioLock(AudioLock* lock) { lock_ = lock; }

    /// Live sources, for diagnostics and tests.
    int sourceCount() const;

    /// Raised on the main thread, outside the audio lock, whenever a sound starts (a resumed
    /// pause is not a start).
    Event<const SoundStarted&> soundStarted;
    /// Expires when the mixer goes; handles that may outlive it (players, mixer assets) hold it.
    std::weak_ptr<int> lifetime() const { return alive_; }

private:
    friend class AudioPlayer;

    struct Group {
        std::string name;
        int parent = -1;
        float authoredDb = 0;
        float currentDb = 0;
    };
    struct Parameter {
        std::string name;
        int group = 0;
    };

    /// Holds the audio lock, if one is installed, for a scope.
    class Guard {
    public:
        explicit Guard(const Mixer& m) : lock_(m.lock_) {
            if (lock_) lock_->lock();
        }
        ~Guard() {
            if (lock_) lock_->unlock();
        }
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;

    private:
        AudioLock* lock_;
    };

    int createSource(const std::string& name, uint32_t& generation);
    void destroySource(int index, uint32_t generation);
    audio_detail::SourceState* source(int index, uint32_t generation);
    const audio_detail::SourceState* source(int index, uint32_t generation) const;
    const Parameter* findParameter(std::string_view name) const;
    void refreshGains();
    void mixBlock(float* out, int frames);

    int rate_;
    AudioLock* lock_ = nullptr;
    std::vector<Group> groups_;
    std::vector<float> chainGain_;
    std::vector<Parameter> parameters_;
    std::vector<audio_detail::SourceState> sources_;
    std::vector<int> freeSources_;
    std::vector<float> scratch_;
    // Players hold a weak reference, so a player outliving its mixer does nothing.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace engine
