/*
 * Keeps a sound source's settings as plain fields and mirrors them into an AudioPlayer, attached
 * to the mixer when a method first needs it. Creation hands the loaded fields to the player and
 * reads back what it accepted; later setters update both sides. Enabling may start the clip once,
 * disabling stops it and destruction drops the player. Without a player, playback calls do nothing
 * and queries answer false or zero.
 */
#include "engine/audio/sound_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/mixer.h"
#include "engine/core/component_registry.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/services.h"
#include "engine/scene/field_codecs.h"

namespace engine {

AudioPlayer* SoundSource::player() const {
    if (player_.attached()) return &player_;
    // One attempt only, so a missing mixer is reported once and not on each call. The flag stays
    // set after onDestroy, so a late call cannot attach a new player.
    if (playerTried_) return nullptr;
    playerTried_ = true;
    Mixer* mixer = services().get<Mixer>();
    if (!mixer) {
        Log::warning("Sound source \"{}\": no audio mixer is running; it stays silent", name());
        return nullptr;
    }
    player_ = AudioPlayer(*mixer, name());
    applyFields(player_);
    return &player_;
}

void SoundSource::applyFields(AudioPlayer& p) const {
    p.setClip(clip_);
    p.setLoop(loop_);
    p.setVolume(volume_);
    p.setPitch(pitch_);
    if (!outputGroup_.empty()) p.setOutputGroup(outputGroup_);
}

void SoundSource::onCreate() {
    if (AudioPlayer* p = player()) {
        // Scene data may hold values outside the ranges; keep the fields as the player has them.
        volume_ = p->volume();
        pitch_ = p->pitch();
        // A group that differs from the field means the player did not take the name; clearing it
        // makes the field stand for "Master" again.
        if (p->outputGroup() != outputGroup_ && !outputGroup_.empty()) outputGroup_.clear();
    }
}

void SoundSource::onEnable() {
    if (playOnCreate_ && !autoPlayed_) {
        // Set before the clip is checked, so a source first enabled without a clip does not start
        // by itself when it is enabled again.
        autoPlayed_ = true;
        if (clip_ && !isPlaying()) play();
    }
}

void SoundSource::onDisable() {
    // Tests the handle instead of calling player(), so disabling never attaches a player just to
    // stop it.
    if (player_.attached()) player_.stop();
}

void SoundSource::onDestroy() {
    player_ = AudioPlayer();
}

void SoundSource::setClip(std::shared_ptr<AudioClip> clip) {
    clip_ = std::move(clip);
    if (AudioPlayer* p = player()) p->setClip(clip_);
}

void SoundSource::setLoop(bool loop) {
    loop_ = loop;
    if (AudioPlayer* p = player()) p->setLoop(loop);
}

void SoundSource::setVolume(float volume) {
    // std::clamp would let NaN through, because its comparisons with NaN are false.
    if (std::isnan(volume)) {
        Log::warning("Sound source \"{}\": volume NaN refused, it stays {}", name(), volume_);
        return;
    }
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (AudioPlayer* p = player()) p->setVolume(volume_);
}

void SoundSource::setPitch(float pitch) {
    if (std::isnan(pitch)) {
        Log::warning("Sound source \"{}\": pitch NaN refused, it stays {}", name(), pitch_);
        return;
    }
    pitch_ = std::clamp(pitch, 0.0f, 3.0f);
    if (AudioPlayer* p = player()) p->setPitch(pitch_);
}

void SoundSource::setOutputGroup(const std::string& group) {
    AudioPlayer* p = player();
    // The player decides first, and a refused name leaves the field as it was. Without a player
    // the name is stored unchecked.
    if (p && !p->setOutputGroup(group.empty() ? "Master" : group)) return;
    outputGroup_ = group;
}

void SoundSource::play() {
    if (!enabled() || !gameObject().activeInHierarchy()) {
        Log::warning("Sound source \"{}\" is disabled; play ignored", name());
        return;
    }
    if (AudioPlayer* p = player()) p->play();
}

void SoundSource::stop() {
    if (AudioPlayer* p = player()) p->stop();
}

void SoundSource::pause() {
    if (AudioPlayer* p = player()) p->pause();
}

void SoundSource::playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!enabled() || !gameObject().activeInHierarchy()) {
        Log::warning("Sound source \"{}\" is disabled; one-shot ignored", name());
        return;
    }
    if (AudioPlayer* p = player()) p->playOneShot(std::move(clip), volumeScale);
}

bool SoundSource::isPlaying() const {
    AudioPlayer* p = player();
    return p && p->isPlaying();
}

float SoundSource::time() const {
    AudioPlayer* p = player();
    return p ? p->time() : 0.0f;
}

void SoundSource::setTime(float seconds) {
    if (AudioPlayer* p = player()) p->setTime(seconds);
}

int64_t SoundSource::timeSamples() const {
    AudioPlayer* p = player();
    return p ? p->timeSamples() : 0;
}

void SoundSource::setTimeSamples(int64_t frames) {
    if (AudioPlayer* p = player()) p->setTimeSamples(frames);
}

bool SoundSource::spectrum(std::span<float> out, int channel, FftWindow window) {
    AudioPlayer* p = player();
    if (!p) {
        std::fill(out.begin(), out.end(), 0.0f);
        return false;
    }
    return p->spectrum(out, channel, window);
}

// Fields bind to the members, not the setters, so loaded values stay unclamped until onCreate
// reads them back. playOneShot is added twice because a member pointer carries no default
// argument.
void SoundSource::registerType(ComponentRegistry& registry) {
    registry.add<SoundSource>("SoundSource")
        .field("clip", &SoundSource::clip_)
        .field("loop", &SoundSource::loop_)
        .field("volume", &SoundSource::volume_)
        .field("pitch", &SoundSource::pitch_)
        .field("playOnCreate", &SoundSource::playOnCreate_)
        .field("outputGroup", &SoundSource::outputGroup_)
        .method("play", &SoundSource::play)
        .method("stop", &SoundSource::stop)
        .method("pause", &SoundSource::pause)
        .method("playOneShot", &SoundSource::playOneShotOnce)
        .method("playOneShot", &SoundSource::playOneShotScaled);
}

}  // namespace engine
