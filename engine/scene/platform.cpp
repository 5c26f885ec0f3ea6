#include "engine/scene/platform.h"

#include <spawn.h>
#include <sys/wait.h>

#include "engine/core/log.h"

extern char** environ;

namespace engine {

bool isWebAddress(std::string_view address) {
    std::string_view rest;
    for (std::string_view scheme : {"http://", "https://"})
        if (address.substr(0, scheme.size()) == scheme) rest = address.substr(scheme.size());
    // No host ("https://", "https:///x") is no absolute address.
    if (rest.empty() || rest[0] == '/' || rest[0] == '?' || rest[0] == '#') return false;
    for (char c : address) {
        auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F) return false;
    }
    return true;
}

void Platform::quit() {
    Log::info("Application quit requested");
    quitRequested_ = true;
}

void Platform::openUrl(const std::string& url) {
    // Only web addresses, handed to the opener as one argument: no shell sees them.
    if (!isWebAddress(url)) {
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
