// Authoring commands: open a scene file for authoring (no play hooks), run one registered
// method of a named object's component, and write what it changed back to the file.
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

/// Opens the scene for authoring, runs one edit pass (Scene::runEditPass: the edit-mode
/// components' onCreate, onEnable, onStart and one onFrame) and rewrites the file with the
/// component fields that changed, like a command. False with a logged error naming the file.
bool runAuthoringEditPass(Engine& engine, AssetCache& assets, const std::filesystem::path& sceneFile);

}  // namespace engine
