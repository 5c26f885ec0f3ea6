#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/decibels.h"
#include "engine/audio/voice_render.h"
#include "engine/core/log.h"

namespace engine {

using audio_detail::SourceState;
using audio_detail::Voice;

namespace {

constexpr int kBlockFrames = 256;
const std::string kMasterName = "Master";

// Appends one block of stereo output to a source's history ring.
void record(SourceState& s, const float* block, int frames) {
    int done = 0;
    while (done < frames) {
        int64_t run = std::min<int64_t>(frames - done, s.historyFrames - s.historyWrite);
        std::memcpy(s.history.data() + s.historyWrite * Mixer::kChannels,
                    block + done * Mixer::kChannels,
                    size_t(run) * Mixer::kChannels * sizeof(float));
        done += int(run);
        s.historyWrite = (s.historyWrite + run) % s.historyFrames;
    }
}

bool sounding(const Voice& v) {
    return v.active && !v.paused && v.clip;
}

}  // namespace

Mixer::Mixer(int sampleRate)
    : rate_(std::clamp(sampleRate, 8000, 192000)), scratch_(kBlockFrames * kChannels) {
    groups_.push_back({kMasterName, -1, 0.0f, 0.0f});
    refreshGains();
}

Mixer::~Mixer() {
    if (lock_) Log::warning("Mixer destroyed while an audio device still uses it");
}

bool Mixer::addGroup(const std::string& name, std::string_view parent, float volumeDb) {
    Guard guard(*this);
    if (name.empty() || findGroup(name) >= 0) {
        Log::warning("Mixer group \"{}\" already exists or has no name", name);
        return false;
    }
    int parentIndex = findGroup(parent);
    if (parentIndex < 0) {
        Log::warning("Mixer group \"{}\": parent group \"{}\" not found", name, parent);
        return false;
    }
    if (std::isnan(volumeDb)) volumeDb = 0.0f;
    volumeDb = std::clamp(volumeDb, kMinVolumeDb, kMaxVolumeDb);
    groups_.push_back({name, parentIndex, volumeDb, volumeDb});
    refreshGains();
    return true;
}

int Mixer::findGroup(std::string_view name) const {
    for (size_t i = 0; i < groups_.size(); ++i)
        if (groups_[i].name == name) return int(i);
    return -1;
}

const std::string& Mixer::groupName(int group) const {
    if (group < 0 || group >= int(groups_.size())) return kMasterName;
    return groups_[size_t(group)].name;
}

float Mixer::groupGain(int group) const {
    Guard guard(*this);
    if (group < 0 || group >= int(chainGain_.size())) return 0.0f;
    return chainGain_[size_t(group)];
}

int Mixer::groupParent(int group) const {
    if (group < 0 || group >= int(groups_.size())) return -1;
    return groups_[size_t(group)].parent;
}

int Mixer::parameterGroup(std::string_view name) const {
    for (const Parameter& p : parameters_)
        if (p.name == name) return p.group;
    return -1;
}

bool Mixer::exposeParameter(const std::string& name, std::string_view group) {
    Guard guard(*this);
    int index = findGroup(group);
    if (index < 0) {
        Log::warning("Mixer parameter \"{}\": group \"{}\" not found", name, group);
        return false;
    }
    for (const Parameter& p : parameters_) {
        if (p.name == name || p.group == index) {
            Log::warning(
                "Mixer parameter \"{}\": the name or the level of group \"{}\" is "
                "already exposed",
                name, group);
            return false;
        }
    }
    parameters_.push_back({name, index});
    return true;
}

const Mixer::Parameter* Mixer::findParameter(std::string_view name) const {
    for (const Parameter& p : parameters_)
        if (p.name == name) return &p;
    Log::warning("Mixer has no exposed parameter \"{}\"", name);
    return nullptr;
}

bool Mixer::setParameter(std::string_view name, float db) {
    Guard guard(*this);
    const Parameter* p = findParameter(name);
    if (!p) return false;
    if (std::isnan(db)) {
        Log::warning("Mixer parameter \"{}\": NaN refused, level stays at {} dB", name,
                     groups_[size_t(p->group)].currentDb);
        return false;
    }
    groups_[size_t(p->group)].currentDb = std::clamp(db, kMinVolumeDb, kMaxVolumeDb);
    refreshGains();
    return true;
}

std::optional<float> Mixer::getParameter(std::string_view name) const {
    Guard guard(*this);
    const Parameter* p = findParameter(name);
    if (!p) return std::nullopt;
    return groups_[size_t(p->group)].currentDb;
}

bool Mixer::clearParameter(std::string_view name) {
    Guard guard(*this);
    const Parameter* p = findParameter(name);
    if (!p) return false;
    Group& g = groups_[size_t(p->group)];
    g.currentDb = g.authoredDb;
    refreshGains();
    return true;
}

// Parents always precede their children, so one forward pass multiplies each chain.
void Mixer::refreshGains() {
    chainGain_.resize(groups_.size());
    for (size_t i = 0; i < groups_.size(); ++i) {
        float own = decibelsToGain(groups_[i].currentDb);
        int parent = groups_[i].parent;
        chainGain_[i] = parent >= 0 ? own * chainGain_[size_t(parent)] : own;
    }
}

int Mixer::createSource(const std::string& name, uint32_t& generation) {
    Guard guard(*this);
    int index;
    if (!freeSources_.empty()) {
        index = freeSources_.back();
        freeSources_.pop_back();
    } else {
        index = int(sources_.size());
        sources_.emplace_back();
    }
    SourceState& s = sources_[size_t(index)];
    uint32_t nextGeneration = s.generation + 1;
    s = SourceState{};
    s.generation = nextGeneration == 0 ? 1 : nextGeneration;
    s.alive = true;
    s.name = name;
    generation = s.generation;
    return index;
}

void Mixer::destroySource(int index, uint32_t generation) {
    Guard guard(*this);
    SourceState* s = source(index, generation);
    if (!s) return;
    uint32_t keep = s->generation;
    *s = SourceState{};
    s->generation = keep;
    freeSources_.push_back(index);
}

SourceState* Mixer::source(int index, uint32_t generation) {
    if (index < 0 || index >= int(sources_.size())) return nullptr;
    SourceState& s = sources_[size_t(index)];
    return s.alive && s.generation == generation ? &s : nullptr;
}

const SourceState* Mixer::source(int index, uint32_t generation) const {
    return const_cast<Mixer*>(this)->source(index, generation);
}

int Mixer::sourceCount() const {
    Guard guard(*this);
    return int(std::count_if(sources_.begin(), sources_.end(),
                             [](const SourceState& s) { return s.alive; }));
}

void Mixer::releaseFinished() {
    Guard guard(*this);
    for (SourceState& s : sources_)
        for (Voice& v : s.oneShots)
            if (!v.active && v.clip) v.clip.reset();
}

void Mixer::mix(float* out, int frames) {
    for (int done = 0; done < frames; done += kBlockFrames)
        mixBlock(out + size_t(done) * kChannels, std::min(kBlockFrames, frames - done));
}

void Mixer::mixBlock(float* out, int frames) {
    const size_t count = size_t(frames) * kChannels;
    std::fill(out, out + count, 0.0f);
    for (SourceState& s : sources_) {
        if (!s.alive) continue;
        const bool recording = s.historyFrames > 0;
        bool any = sounding(s.main);
        for (const Voice& v : s.oneShots) any = any || sounding(v);
        if (!any && !recording) continue;

        const float groupGain = chainGain_[size_t(s.group)];
        // A recorded source is rendered at its own volume into scratch, kept for spectra,
        // then added under its group's gain; any other goes straight into the output.
        float* dst = out;
        float gain = s.volume * groupGain;
        if (recording) {
            dst = scratch_.data();
            gain = s.volume;
            std::fill(dst, dst + count, 0.0f);
        }
        auto stepFor = [&](const Voice& v) {
            return double(s.pitch) * v.clip->frequency() / double(rate_);
        };
        if (sounding(s.main))
            audio_detail::renderVoice(s.main, s.loop, stepFor(s.main), gain, dst, frames);
        for (Voice& v : s.oneShots)
            if (sounding(v))
                audio_detail::renderVoice(v, false, stepFor(v), gain * v.volumeScale, dst, frames);
        if (recording) {
            record(s, dst, frames);
            for (size_t k = 0; k < count; ++k) out[k] += dst[k] * groupGain;
        }
    }
    // The only clipping in the chain, and the last guard against a non-finite sample.
    for (size_t k = 0; k < count; ++k) {
        float v = out[k];
        out[k] = v > 1.0f ? 1.0f : (v < -1.0f ? -1.0f : (v == v ? v : 0.0f));
    }
}

}  // namespace engine
