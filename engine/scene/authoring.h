// Authoring commands: open a scene file for authoring (no play hooks), run one registered
// method of a named object's component, and write what it changed back to the file.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/engine.h"
#include "engine/scene/asset_cache.h"

namespace engine {

/// Runs `command` (a registered method without arguments) on the first component of the
/// object named `objectName` that has it, then rewrites the file (temp file and rename) with
/// the component fields the command changed, on that object or any other (a path builder
/// fills another object's mover); everything else in the file stays as it was. Returns false
/// with a logged error naming the file, object or command.
bool runAuthoringCommand(Engine& engine, AssetCache& assets, const std::filesystem::path& sceneFile,
                         const std::string& objectName, const std::string& command);

}  // namespace engine
