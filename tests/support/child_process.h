// Runs a program as a child process (posix_spawn, no shell) for tests of the real executable.
#pragma once

#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

namespace test {

/// A running child; stopped (SIGTERM) when destroyed while it still runs.
class ChildProcess {
public:
    /// Starts argv[0] (looked up on PATH) with `env`. Standard output goes to `output` and
    /// standard error to `output` + ".err" (both discarded when `output` is empty).
    /// `readyFd`, when not -1, becomes the child's descriptor 3.
    ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                 const std::string& output = "", int readyFd = -1);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return pid_ > 0; }
    /// Waits up to `seconds` for the exit; the exit code, or -1 when it did not end in time or
    /// ended by a signal.
    int wait(double seconds);

private:
    pid_t pid_ = -1;
    bool done_ = false;
};

/// This process's environment with the given variables set (and WAYLAND_DISPLAY left out, so a
/// child never reaches the desktop the tests run on).
std::vector<std::string> environmentWith(const std::map<std::string, std::string>& set);

/// True when `program` is an executable on PATH.
bool onPath(const std::string& program);

}  // namespace test
