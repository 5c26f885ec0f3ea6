/*
 * Drives one sound source whose state is stored in the mixer and looked up by index and
 * generation. Methods fetch that state afresh under the mixer's lock and drop the pointer when
 * they return, so a destroyed mixer or source turns calls into no-ops. Transport calls only set
 * flags and positions on the main voice and the one-shot slots. Starting a sound also notifies the
 * mixer's observers, after the lock is released. The spectrum is computed from a ring of recent
 * output kept with the source.
 */
#include "engine/audio/audio_player.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/mixer.h"
#include "engine/core/log.h"

namespace engine {

using audio_detail::SourceState;
using audio_detail::Voice;

namespace {

constexpr float kMaxPitch = 3.0f;

void rewind(Voice& v) {
    v.active = false;
    v.paused = false;
    v.position = 0;
}

}  // namespace

// Every method below follows one pattern: bail out when detached, hold the mixer's audio
// lock, then touch the state through `s`.
#define AUDIO_PLAYER_STATE(fallback)                       \
    if (mixerAlive_.expired() || !mixer_) return fallback; \
    Mixer::Guard guard(*mixer_);                           \
    SourceState* s = mixer_->source(index_, generation_);  \
    if (!s) return fallback

// index_ and generation_ together identify the source in later lookups; the weak pointer tells
// when the mixer is gone, so mixer_ is not followed after that.
AudioPlayer::AudioPlayer(Mixer& mixer, std::string name)
    : mixer_(&mixer), mixerAlive_(mixer.alive_), name_(std::move(name)) {
    index_ = mixer.createSource(name_, generation_);
}

AudioPlayer::~AudioPlayer() {
    release();
}

// The default member values make this an empty player first, so the release() in the assignment
// has nothing to destroy.
AudioPlayer::AudioPlayer(AudioPlayer&& other) noexcept {
    *this = std::move(other);
}

AudioPlayer& AudioPlayer::operator=(AudioPlayer&& other) noexcept {
    if (this == &other) return *this;
    release();
    mixer_ = other.mixer_;
    mixerAlive_ = std::move(other.mixerAlive_);
    index_ = other.index_;
    generation_ = other.generation_;
    name_ = std::move(other.name_);
    analyzer_ = std::move(other.analyzer_);
    recent_ = std::move(other.recent_);
    // Without this the moved-from player's destructor would destroy the source that now belongs
    // here.
    other.mixer_ = nullptr;
    other.index_ = -1;
    return *this;
}

void AudioPlayer::release() {
    if (mixer_ && !mixerAlive_.expired()) mixer_->destroySource(index_, generation_);
    mixer_ = nullptr;
    index_ = -1;
}

bool AudioPlayer::attached() const {
    AUDIO_PLAYER_STATE(false);
    return true;
}

void AudioPlayer::setClip(ClipPtr clip) {
    AUDIO_PLAYER_STATE();
    // The old position could lie beyond the end of the new clip.
    rewind(s->main);
    s->main.clip = std::move(clip);
}

ClipPtr AudioPlayer::clip() const {
    AUDIO_PLAYER_STATE(nullptr);
    return s->main.clip;
}

void AudioPlayer::setLoop(bool loop) {
    AUDIO_PLAYER_STATE();
    s->loop = loop;
}

bool AudioPlayer::loop() const {
    AUDIO_PLAYER_STATE(false);
    return s->loop;
}

void AudioPlayer::setVolume(float volume) {
    AUDIO_PLAYER_STATE();
    // Tested before the clamp because std::clamp passes NaN through; infinities clamp normally.
    if (std::isnan(volume)) {
        Log::warning("Sound source \"{}\": volume NaN refused, it stays {}", name_, s->volume);
        return;
    }
    s->volume = std::clamp(volume, 0.0f, 1.0f);
}

float AudioPlayer::volume() const {
    AUDIO_PLAYER_STATE(0.0f);
    return s->volume;
}

void AudioPlayer::setPitch(float pitch) {
    AUDIO_PLAYER_STATE();
    if (std::isnan(pitch)) {
        Log::warning("Sound source \"{}\": pitch NaN refused, it stays {}", name_, s->pitch);
        return;
    }
    s->pitch = std::clamp(pitch, 0.0f, kMaxPitch);
}

float AudioPlayer::pitch() const {
    AUDIO_PLAYER_STATE(1.0f);
    return s->pitch;
}

bool AudioPlayer::setOutputGroup(std::string_view group) {
    AUDIO_PLAYER_STATE(false);
    int index = mixer_->findGroup(group);
    if (index < 0) {
        Log::warning("Sound source \"{}\": mixer group \"{}\" not found, it stays in \"{}\"", name_,
                     group, mixer_->groupName(s->group));
        return false;
    }
    s->group = index;
    return true;
}

std::string AudioPlayer::outputGroup() const {
    AUDIO_PLAYER_STATE("Master");
    return mixer_->groupName(s->group);
}

void AudioPlayer::announce(ClipPtr clip, bool oneShot) {
    if (clip && !mixerAlive_.expired() && mixer_)
        mixer_->soundStarted.invoke(SoundStarted{name_, std::move(clip), oneShot});
}

// Restarting a playing clip moves it to 0; a stopped one keeps the position setTime gave it. Both
// are announced, while resuming from pause is not, since it is no new start.
void AudioPlayer::play() {
    // Holds the clip beyond the inner block, whose end releases the lock before observers are
    // told.
    ClipPtr started;
    {
        AUDIO_PLAYER_STATE();
        // Done before the clip check, so paused one-shots resume even on a source without a clip.
        for (Voice& v : s->oneShots) v.paused = false;
        Voice& main = s->main;
        if (!main.clip) {
            Log::warning("Sound source \"{}\" has no clip to play", name_);
            return;
        }
        if (main.active && main.paused) {
            main.paused = false;
            return;
        }
        if (main.active) main.position = 0;
        main.active = true;
        main.paused = false;
        started = main.clip;
    }
    announce(std::move(started), false);
}

void AudioPlayer::stop() {
    AUDIO_PLAYER_STATE();
    rewind(s->main);
    for (Voice& v : s->oneShots) {
        rewind(v);
        v.clip.reset();
    }
}

void AudioPlayer::pause() {
    AUDIO_PLAYER_STATE();
    // Only active voices are marked. A one-shot started later clears just its own slot's flag and
    // so sounds while the rest stay paused.
    if (s->main.active) s->main.paused = true;
    for (Voice& v : s->oneShots)
        if (v.active) v.paused = true;
}

void AudioPlayer::playOneShot(ClipPtr clip, float volumeScale) {
    if (startOneShot(clip, volumeScale)) announce(std::move(clip), true);
}

bool AudioPlayer::startOneShot(const ClipPtr& clip, float volumeScale) {
    AUDIO_PLAYER_STATE(false);
    if (!clip) {
        Log::warning("Sound source \"{}\": one-shot without a clip", name_);
        return false;
    }
    if (std::isnan(volumeScale)) volumeScale = 0.0f;
    // A free slot, else the oldest one-shot makes room.
    Voice* slot = &s->oneShots[0];
    for (Voice& v : s->oneShots) {
        if (!v.active) {
            slot = &v;
            break;
        }
        // A larger startOrder means newer. With all slots busy and orders starting 5, 3, 4, the
        // slot holding 3 wins over its neighbours; paused one-shots count as busy.
        if (v.startOrder < slot->startOrder) slot = &v;
    }
    slot->clip = clip;
    slot->position = 0;
    slot->volumeScale = std::clamp(volumeScale, 0.0f, 1.0f);
    slot->active = true;
    slot->paused = false;
    slot->startOrder = ++s->oneShotCounter;
    return true;
}

bool AudioPlayer::isPlaying() const {
    AUDIO_PLAYER_STATE(false);
    if (s->main.active && !s->main.paused) return true;
    return std::any_of(s->oneShots.begin(), s->oneShots.end(),
                       [](const Voice& v) { return v.active && !v.paused; });
}

// isPlaying() may be true at the same time, when a one-shot sounds over a paused clip.
bool AudioPlayer::isPaused() const {
    AUDIO_PLAYER_STATE(false);
    return s->main.active && s->main.paused;
}

float AudioPlayer::time() const {
    AUDIO_PLAYER_STATE(0.0f);
    if (!s->main.clip) return 0.0f;
    return float(s->main.position / s->main.clip->frequency());
}

void AudioPlayer::setTime(float seconds) {
    AUDIO_PLAYER_STATE();
    if (!s->main.clip) {
        Log::warning("Sound source \"{}\": play position set without a clip", name_);
        return;
    }
    if (std::isnan(seconds)) {
        Log::warning("Sound source \"{}\": play position NaN refused", name_);
        return;
    }
    // The factories refuse empty clips, so this is at least 0. A one-second clip at 48000 Hz takes
    // setTime(5) as frame 47999.
    const double last = double(s->main.clip->samples() - 1);
    s->main.position = std::clamp(double(seconds) * s->main.clip->frequency(), 0.0, last);
}

int64_t AudioPlayer::timeSamples() const {
    AUDIO_PLAYER_STATE(0);
    return int64_t(s->main.position);
}

void AudioPlayer::setTimeSamples(int64_t frames) {
    AUDIO_PLAYER_STATE();
    if (!s->main.clip) {
        Log::warning("Sound source \"{}\": play position set without a clip", name_);
        return;
    }
    s->main.position = double(std::clamp<int64_t>(frames, 0, s->main.clip->samples() - 1));
}

bool AudioPlayer::spectrum(std::span<float> out, int channel, FftWindow window) {
    // Cleared first so that every refusal below leaves silence in `out`.
    std::fill(out.begin(), out.end(), 0.0f);
    if (!SpectrumAnalyzer::validBinCount(out.size())) {
        Log::warning("Sound source \"{}\": spectrum of {} bins refused (a power of two in {}..{})",
                     name_, out.size(), SpectrumAnalyzer::kMinBins, SpectrumAnalyzer::kMaxBins);
        return false;
    }
    if (channel < 0 || channel >= Mixer::kChannels) {
        Log::warning("Sound source \"{}\": spectrum of channel {} refused (0 or 1)", name_,
                     channel);
        return false;
    }
    // Two frames go in per bin: 64 bins need the latest 128 frames.
    const int64_t needed = int64_t(out.size()) * 2;
    recent_.assign(size_t(needed), 0.0f);
    {
        AUDIO_PLAYER_STATE(false);
        if (s->historyFrames < needed) {
            // Grow the ring, keeping what it holds as the newest frames; it starts at the
            // oldest frame, where the next write goes.
            std::vector<float> grown(size_t(needed) * Mixer::kChannels, 0.0f);
            // With no ring yet `keep` is 0 and the loop, with its modulo by `keep`, does not run.
            // Growing from 128 to 256 frames puts the old ones at 128..255.
            const int64_t keep = s->historyFrames;
            for (int64_t j = 0; j < keep; ++j) {
                int64_t from = (s->historyWrite + j) % keep;
                int64_t to = needed - keep + j;
                for (int c = 0; c < Mixer::kChannels; ++c)
                    grown[size_t(to * Mixer::kChannels + c)] =
                        s->history[size_t(from * Mixer::kChannels + c)];
            }
            s->history = std::move(grown);
            s->historyFrames = needed;
            s->historyWrite = 0;
        }
        // Adding the ring size keeps the modulo from going negative: ring 256, write position 10
        // and 128 needed give 138, so frames 138..255 and then 0..9 are read.
        const int64_t start = (s->historyWrite - needed + s->historyFrames) % s->historyFrames;
        for (int64_t j = 0; j < needed; ++j) {
            int64_t frame = (start + j) % s->historyFrames;
            recent_[size_t(j)] = s->history[size_t(frame * Mixer::kChannels + channel)];
        }
    }
    // The lock is already released; the transform works on the copy in recent_, so it does not
    // hold up the mixer.
    if (!analyzer_) analyzer_ = std::make_unique<SpectrumAnalyzer>();
    return analyzer_->analyze(recent_, window, out);
}

#undef AUDIO_PLAYER_STATE

}  // namespace engine
