// The generated sounds: door tones and two music loops, as WAV files.
#pragma once

#include <vector>

#include "tools/content_gen/content_gen.h"

namespace content_gen {

/// door_open, door_close, music_menu and music_house under sounds/.
std::vector<GeneratedFile> soundFiles();

}  // namespace content_gen
