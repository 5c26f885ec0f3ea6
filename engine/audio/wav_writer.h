// Writing sound clips as WAV bytes (16-bit PCM), for the content generator and captures.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

/// The clip as a 16-bit PCM WAV file in memory: its channels and rate, each sample clamped to
/// -1..1 and rounded half to even onto -32767..32767. The same clip always gives the same bytes.
std::vector<uint8_t> encodeWav(const AudioClip& clip);

}  // namespace engine
