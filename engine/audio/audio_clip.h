// Sound clips: immutable float sample data loaded from WAV files or made by code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/asset.h"

namespace engine {

class Random;

/// The shapes a generated tone can take.
enum class Waveform { Sine, Square, Triangle, Sawtooth };

/// Interleaved float samples with a channel count and a sample rate; a shared asset that scene
/// data refers to by content path. The samples never change once made, so sources and the
/// audio thread share them through `ClipPtr`. Every sample is finite: non-finite values are
/// replaced by 0 when a clip is made.
class AudioClip : public Asset {
public:
    /// Loads a WAV file (any format SDL decodes) into float samples at the file's rate and
    /// channel count. A missing or undecodable file logs an error naming it and yields null.
    static std::shared_ptr<AudioClip> loadWav(const std::string& path);
    /// Decodes WAV bytes held in memory; `name` names the clip in messages.
    static std::shared_ptr<AudioClip> decodeWav(std::span<const uint8_t> bytes,
                                                const std::string& name);
    /// Wraps interleaved samples made by code. Bad shapes (no channels, a rate outside
    /// 1000..384000 Hz, a sample count not a multiple of the channels) log an error naming
    /// the clip and yield null.
    static std::shared_ptr<AudioClip> fromSamples(std::string name, int channels, int frequency,
                                                  std::vector<float> samples);
    /// A mono tone of `seconds` length at `amplitude` (clamped to 0..1).
    static std::shared_ptr<AudioClip> tone(std::string name, Waveform shape, float frequencyHz,
                                           float seconds, int sampleRate = 48000,
                                           float amplitude = 0.5f);
    /// Mono white noise, uniform in [-amplitude, amplitude], drawn from `random`.
    static std::shared_ptr<AudioClip> noise(std::string name, float seconds, Random& random,
                                            int sampleRate = 48000, float amplitude = 0.5f);

    const std::string& name() const { return name_; }
    /// Number of interleaved channels (1 mono, 2 stereo, ...).
    int channels() const { return channels_; }
    /// Sample rate in Hz.
    int frequency() const { return frequency_; }
    /// Length in sample frames (one frame holds one sample per channel).
    int64_t samples() const { return frames_; }
    /// Length in seconds.
    double length() const { return frequency_ > 0 ? double(frames_) / frequency_ : 0.0; }
    /// The interleaved samples, `samples() * channels()` of them.
    std::span<const float> data() const { return data_; }
    /// One sample of one frame; out-of-range indices read 0.
    float sample(int64_t frame, int channel) const;

    /// Use the factories; public only so that make_shared can build clips.
    AudioClip(std::string name, int channels, int frequency, std::vector<float> samples);

private:
    std::string name_;
    int channels_;
    int frequency_;
    int64_t frames_;
    std::vector<float> data_;
};

/// How sources hold a clip: shared and read-only.
using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
