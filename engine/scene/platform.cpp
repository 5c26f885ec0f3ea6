#include "engine/scene/platform.h"

#include <spawn.h>
#include <sys/wait.h>

#include "engine/core/log.h"

extern char** environ;

namespace engine {

void Platform::quit() {
    Log::info("Application quit requested");
    quitRequested_ = true;
}

void Platform::openUrl(const std::string& url) {
    // Only web addresses, handed to the opener as one argument: no shell sees them.
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
        Log::warning("Refusing to open '{}': not a web address", url);
        return;
    }
    pid_t pid = 0;
    const char* argv[] = {"xdg-open", url.c_str(), nullptr};
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0)
        Log::warning("Cannot open '{}': no desktop opener", url);
}

void HeadlessPlatform::openUrl(const std::string& url) {
    lastUrl_ = url;
    Log::info("Open URL: {}", url);
}

}  // namespace engine
