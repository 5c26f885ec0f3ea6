#include "engine/scene/platform.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <thread>

#include "engine/core/log.h"

extern char** environ;

namespace engine {

void Platform::quit() {
    Log::info("Application quit requested");
    quitRequested_ = true;
}

pid_t launchProcess(const std::vector<std::string>& argv) {
    if (argv.empty()) return -1;
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return -1;
    // The opener may run for as long as the browser does: a waiter of its own reaps it.
    std::thread([pid] {
        while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return pid;
}

void Platform::openUrl(const std::string& url) {
    // Only web addresses, handed to the opener as one argument: no shell sees them.
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
        Log::warning("Refusing to open '{}': not a web address", url);
        return;
    }
    if (launchProcess({"xdg-open", url}) < 0) Log::warning("Cannot open '{}': no desktop opener", url);
}

void HeadlessPlatform::openUrl(const std::string& url) {
    lastUrl_ = url;
    Log::info("Open URL: {}", url);
}

}  // namespace engine
