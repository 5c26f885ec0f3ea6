// Levels in decibels and the linear gains they stand for.
#pragma once

namespace engine {

/// The quietest level: at or below it a group is silent (gain exactly 0).
constexpr float kMinVolumeDb = -80.0f;
/// The loudest level a group or exposed parameter takes: ten times the input amplitude.
constexpr float kMaxVolumeDb = 20.0f;

/// Linear gain for a level in dB, clamped to -80..+20 dB: -80 dB is silent, 0 dB is unity,
/// +20 dB is x10. NaN reads as silence.
float decibelsToGain(float db);

}  // namespace engine
