// The generated art: characters, rooms, props and the UI pieces, each as sprite sheets.
#pragma once

#include <vector>

#include "tools/content_gen/content_gen.h"

namespace content_gen {

/// One sheet per character: four facings (down, up, left, right), each standing and two steps.
std::vector<GeneratedFile> characterSheets();
/// One image per room floor plan (walls, floor, wallpaper), 32 pixels per unit.
std::vector<GeneratedFile> roomSheets();
/// Doors, stairs and furniture.
std::vector<GeneratedFile> propSheet();
/// Buttons, panels, the joystick, the fader and the menu backdrop.
std::vector<GeneratedFile> uiSheet();

}  // namespace content_gen
