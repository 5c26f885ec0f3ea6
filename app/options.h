// The executable's command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    bool headlessGiven = false;
    /// Frames to run; 0 = until quit (windowed) or the default count (headless).
    int frames = 0;
    std::string dataDir;
    /// A scene of the build list by file stem or name; empty = the first one.
    std::string scene;
    std::string screenshot;
    uint64_t seed = 1;
    std::string contentDir;
    /// `adventure author <command> --scene FILE --object NAME [--arg TEXT]...`, or
    /// `adventure author edit-pass --scene FILE`
    bool author = false;
    std::string authorCommand, authorScene, authorObject;
    std::vector<std::string> authorArgs;
};

/// The authoring command that runs the edit pass; no method has this name (methods never
/// hold a '-').
inline constexpr const char* kEditPassCommand = "edit-pass";

/// Parses argv; returns the exit code to stop with (help, bad options), or nullopt to run.
std::optional<int> parseOptions(int argc, char** argv, Options& out);

}  // namespace app
