// The application's persistent data folder and the whole-file helpers every module shares.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// True for a name that stays inside its folder: non-empty, no '/', '\\', "..", leading '.',
/// control character or NUL. Every file name that comes from outside (screenshots, save slots)
/// is checked with it.
bool isPlainFileName(std::string_view name);

/// Whole contents of a file, or nothing. A missing file is quiet; any other failure is logged
/// with the path and the reason.
std::optional<std::string> readFile(const std::filesystem::path& path);

/// Replaces `path` with `contents` so that a crash leaves either the old file or the new one,
/// never a torn one: writes "<name>.tmp" beside it, flushes it to disk, then renames it over the
/// target. Returns false (and logs the path and the reason) when any step fails; the old file is
/// then untouched.
bool writeFileAtomic(const std::filesystem::path& path, std::string_view contents);

/// True when something (file or folder) exists at `path`. (Named apart from
/// std::filesystem::exists, which a path argument would otherwise make ambiguous.)
bool fileExists(const std::filesystem::path& path);

/// Removes a file; false (logged) when it exists and cannot be removed. A missing file is fine.
bool removeFile(const std::filesystem::path& path);

/// The folder where settings, screenshots, saved games and the log file live.
class DataFolder {
public:
    /// The user's data directory: $XDG_DATA_HOME/adventure, else ~/.local/share/adventure.
    static std::filesystem::path defaultPath();

    /// Opens `path` (the user's data directory when empty), creating it if missing. A folder
    /// that cannot be created or written is logged as an error and reads as not usable.
    static DataFolder open(const std::filesystem::path& path = {});

    const std::filesystem::path& path() const { return path_; }
    /// True when the folder exists and a file could be written in it.
    bool usable() const { return usable_; }
    /// Why the folder is not usable (empty when it is).
    const std::string& problem() const { return problem_; }
    /// The path of `name` inside the folder, or nothing (logged) when it is not a plain name.
    std::optional<std::filesystem::path> filePath(std::string_view name) const;

private:
    std::filesystem::path path_;
    bool usable_ = false;
    std::string problem_;
};

}  // namespace engine
