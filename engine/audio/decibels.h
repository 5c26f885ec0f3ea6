// Levels in decibels and the linear gains they stand for.
#pragma once

namespace engine {

/// The quietest level: at or below it a group is silent (gain exactly 0).
constexpr float kMinVolumeDb = -80.0f;
/// The loudest level a group or exposed parameter takes: about 15.8 times the input amplitude,
/// a little above the +23 dB the game's volume setting reaches.
constexpr float kMaxVolumeDb = 24.0f;

/// Linear gain for a level in dB, clamped to -80..+24 dB: -80 dB is silent, 0 dB is unity,
/// +20 dB is x10. NaN reads as silence.
float decibelsToGain(float db);

}  // namespace engine
