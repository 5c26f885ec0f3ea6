/*
 * Spawns a program for a test, with its own environment list and its output sent to files or
 * discarded, and follows it until it ends. The constructor stores the child's pid, or -1 after a
 * failed spawn; wait polls that pid and marks the child as collected, which tells the destructor
 * to leave it alone. Two free functions build an environment list and look a program up on PATH.
 */
#include "tests/support/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <thread>

extern char** environ;

namespace test {

ChildProcess::ChildProcess(const std::vector<std::string>& argv,
                           const std::vector<std::string>& env, const std::string& output,
                           int readyFd) {
    // These arrays borrow the strings of `argv` and `env`, which outlive the spawn call, and end
    // in a null pointer because posix_spawnp finds their length by it.
    std::vector<char*> args, vars;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const auto& e : env) vars.push_back(const_cast<char*>(e.c_str()));
    vars.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string out = output.empty() ? "/dev/null" : output;
    const std::string err = output.empty() ? "/dev/null" : output + ".err";
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (readyFd >= 0) posix_spawn_file_actions_adddup2(&actions, readyFd, 3);
    if (posix_spawnp(&pid_, args[0], &actions, nullptr, args.data(), vars.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
}

ChildProcess::~ChildProcess() {
    // A pid that wait has collected may belong to another process by now, so it gets no signal.
    // Otherwise waitpid follows the signal to leave no zombie.
    if (pid_ > 0 && !done_) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
}

int ChildProcess::wait(double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int status = 0;
    while (std::chrono::steady_clock::now() < until) {
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            done_ = true;
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return -1;
}

std::vector<std::string> environmentWith(const std::map<std::string, std::string>& set) {
    std::vector<std::string> out;
    for (char** e = environ; *e; ++e) {
        std::string entry(*e);
        const std::string name = entry.substr(0, entry.find('='));
        // Names in `set` are dropped here and appended below, so the child does not get an old
        // value beside the new one.
        if (!set.count(name) && name != "WAYLAND_DISPLAY") out.push_back(entry);
    }
    for (const auto& [k, v] : set) out.push_back(k + "=" + v);
    return out;
}

bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (access((dir + "/" + program).c_str(), X_OK) == 0) return true;
    return false;
}

}  // namespace test
