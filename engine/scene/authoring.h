// Authoring commands: open a scene file for authoring (no play hooks), run one registered
// method of a named object's component, or the edit pass of the components that also run
// while a scene is laid out, and write what changed back to the file.
#pragma once

#include <filesystem>
#include <span>
#include <string>

#include "engine/core/engine.h"
#include "engine/scene/asset_cache.h"

namespace engine {

/// Runs `command` (a registered method taking as many arguments as `args` holds, each read
/// from its text as the parameter's kind: "2", "0.5", "true", an object's name) on the first
/// component of the object named `objectName` that has it, then rewrites the file (temp file
/// and rename) with the component fields and the object poses (position, rotation, scale) the
/// command changed, on that object or any other (a path builder fills another object's mover);
/// everything else in the file stays as it was.
/// Returns false with a logged error naming the file, object, command or argument.
bool runAuthoringCommand(Engine& engine, AssetCache& assets, const std::filesystem::path& sceneFile,
                         const std::string& objectName, const std::string& command,
                         std::span<const std::string> args = {});

/// The edit pass: on the scene opened without playing, every enabled component on an active
/// object whose type runs in edit mode gets onStart, then (all of them, in creation order)
/// one onFrame; the component fields that changed are written back as runAuthoringCommand
/// does. Returns false with a logged error when the file cannot be read or is refused.
bool runEditPass(Engine& engine, AssetCache& assets, const std::filesystem::path& sceneFile);

}  // namespace engine
