// The playback state of one source inside the mixer; shared by Mixer and AudioPlayer only.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine::audio_detail {

/// Overlapping one-shots a single source keeps; a further one replaces the oldest.
constexpr int kMaxOneShots = 16;

/// One clip being read: the source's own clip, or a one-shot.
struct Voice {
    ClipPtr clip;
    double position = 0;    // in clip frames, fractional while resampling
    float volumeScale = 1;  // one-shots only; the main voice uses 1
    bool active = false;    // sounding or paused; false once stopped or ended
    bool paused = false;
    uint64_t startOrder = 0;  // one-shots: when it started, to find the oldest
};

/// A source: the main voice (its clip, loop flag, position), the one-shots sounding over it,
/// volume, pitch, output group, and the ring of its recent output that spectra are read from.
struct SourceState {
    uint32_t generation = 1;
    bool alive = false;
    std::string name;
    Voice main;
    bool loop = false;
    float volume = 1;
    float pitch = 1;
    int group = 0;
    std::array<Voice, kMaxOneShots> oneShots;
    uint64_t oneShotCounter = 0;
    // Recent output after the source's volume, stereo interleaved; empty until a spectrum is
    // first asked for, then as long as the largest spectrum asked for needs.
    std::vector<float> history;
    int64_t historyFrames = 0;
    int64_t historyWrite = 0;
};

}  // namespace engine::audio_detail
