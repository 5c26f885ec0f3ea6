/*
 * Reads, replaces and removes whole files through POSIX calls, and finds and tests the folder that
 * holds the application's data. readFile and removeFile treat a missing file as an ordinary result
 * and log other failures with the system's reason. DataFolder::open settles the path, the usable
 * flag and the problem text together; filePath afterwards only checks the name and joins it to
 * that path, without looking at the disk or the flag.
 */
#include "engine/settings/data_folder.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "engine/core/log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Takes the error number as an argument so that callers can save errno before cleanup calls
// overwrite it.
std::string reason(int err) {
    return std::strerror(err);
}

/// Writes all of `data` to `fd`, retrying short writes and interruptions.
bool writeAll(int fd, std::string_view data) {
    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A short write moves the window on: with 10000 bytes to go and 4096 accepted, the next
        // call starts 4096 bytes later with 5904 left. Empty data never enters the loop and counts
        // as written.
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

bool isPlainFileName(std::string_view name) {
    if (name.empty() || name.front() == '.') return false;
    // Matches anywhere in the name, so "a..png" is refused as well as a real parent reference.
    if (name.find("..") != std::string_view::npos) return false;
    for (char c : name) {
        // Where char is signed, UTF-8 bytes such as 0xC3 are negative and would pass for control
        // characters without this cast.
        auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || u < 0x20 || u == 0x7f) return false;
    }
    return true;
}

std::optional<std::string> readFile(const fs::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) Log::error("Cannot read file '{}': {}", path.string(), reason(errno));
        return std::nullopt;
    }
    std::string out;
    char buf[16384];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            int err = errno;
            ::close(fd);
            Log::error("Cannot read file '{}': {}", path.string(), reason(err));
            return std::nullopt;
        }
        // Zero bytes means end of file, so an empty file gives an empty string rather than
        // nullopt.
        if (n == 0) break;
        out.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return out;
}

bool writeFileAtomic(const fs::path& path, std::string_view contents) {
    // The temporary file must be a sibling of the target, because rename cannot cross file
    // systems.
    fs::path temp = path;
    temp += ".tmp";
    auto fail = [&](const char* step, int err) {
        Log::error("Cannot write file '{}' ({} failed: {})", path.string(), step, reason(err));
        return false;
    };
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("creating the temporary file", errno);
    if (!writeAll(fd, contents)) {
        int err = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        return fail("writing", err);
    }
    // Must come before the rename; otherwise the new name could reach the disk ahead of the data,
    // and a crash would leave a short file under the real name.
    if (::fsync(fd) != 0) {
        int err = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        return fail("flushing to disk", err);
    }
    // close can still report a delayed write error, so its result decides whether the old file may
    // be replaced.
    if (::close(fd) != 0) {
        int err = errno;
        ::unlink(temp.c_str());
        return fail("closing", err);
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        int err = errno;
        ::unlink(temp.c_str());
        return fail("renaming over the old file", err);
    }
    return true;
}

bool fileExists(const fs::path& path) {
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link still counts as something at this
    // path.
    return fs::exists(fs::symlink_status(path, ec));
}

bool removeFile(const fs::path& path) {
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    Log::error("Cannot remove file '{}': {}", path.string(), reason(errno));
    return false;
}

fs::path DataFolder::defaultPath() {
    // A relative XDG_DATA_HOME is invalid and ignored, as the base-directory rules say.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        return fs::path(xdg) / "adventure";
    const char* home = std::getenv("HOME");
    // An unset or relative HOME falls back to the home folder in the user database, and without
    // that to the current directory.
    if (!home || home[0] != '/') {
        const passwd* pw = ::getpwuid(::getuid());
        home = pw && pw->pw_dir ? pw->pw_dir : nullptr;
    }
    if (!home) {
        std::error_code ec;
        return fs::current_path(ec) / "adventure-data";
    }
    return fs::path(home) / ".local" / "share" / "adventure";
}

DataFolder DataFolder::open(const fs::path& path) {
    DataFolder folder;
    folder.path_ = path.empty() ? defaultPath() : path;
    std::error_code ec;
    fs::create_directories(folder.path_, ec);
    if (ec || !fs::is_directory(folder.path_)) {
        folder.problem_ = "it cannot be created: " +
                          (ec ? ec.message() : std::string("a file of that name is in the way"));
        Log::error("Data folder '{}': {}", folder.path_.string(), folder.problem_);
        return folder;
    }
    // Permission bits say nothing for root or read-only mounts: try a real write.
    fs::path probe = folder.path_ / ".write-probe";
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        folder.problem_ = "it is not writable: " + reason(errno);
        Log::error("Data folder '{}': {}", folder.path_.string(), folder.problem_);
        return folder;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    // Reached only after the probe succeeded; the earlier returns leave the flag false and
    // problem_ filled in.
    folder.usable_ = true;
    return folder;
}

std::optional<fs::path> DataFolder::filePath(std::string_view name) const {
    if (!isPlainFileName(name)) {
        Log::error("Refused file name '{}' in data folder '{}': not a plain file name", name,
                   path_.string());
        return std::nullopt;
    }
    return path_ / std::string(name);
}

}  // namespace engine
