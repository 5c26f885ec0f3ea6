// The generated art: characters, rooms, props and the UI pieces as sprite sheets, and the
// layered test model.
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
/// The layered test model (its textures and model file) and its controller with a clap trigger.
std::vector<GeneratedFile> modelFiles();

}  // namespace content_gen
