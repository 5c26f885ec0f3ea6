// Reading one voice of a clip into the stereo mix, resampled by linear interpolation.
#pragma once

#include "engine/audio/source_state.h"

namespace engine::audio_detail {

/// Adds `frames` output frames of `voice` at `gain` into interleaved stereo `dst`, advancing
/// it by `step` clip frames per output frame (pitch times clip rate over output rate). At the
/// clip's end a looping voice wraps, any other ends (inactive, position 0). A step of 0 holds
/// the voice silent where it is. Mono clips feed both channels; clips of more than two
/// channels contribute their first two.
void renderVoice(Voice& voice, bool loop, double step, float gain, float* dst, int frames);

}  // namespace engine::audio_detail
