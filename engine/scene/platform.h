// Platform: quitting and opening a web address; headless runs only log them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace engine {

/// Whether a text is an absolute web address the desktop may open: "http://" or "https://"
/// followed by a host, with no spaces or control characters anywhere.
bool isWebAddress(std::string_view address);

/// Starts `argv[0]` (looked up on PATH) with the arguments, never through a shell, and reaps
/// it when it ends, so no finished child is left behind; the caller does not wait. Returns the
/// child's process id, or -1 when it could not be started.
pid_t launchProcess(const std::vector<std::string>& argv);

class Platform {
public:
    virtual ~Platform() = default;
    /// Asks the application to quit at the end of the frame.
    virtual void quit();
    /// Opens a web address in the desktop's browser (never through a shell); anything that
    /// is not `isWebAddress` is refused with a warning.
    virtual void openUrl(const std::string& url);
    bool quitRequested() const { return quitRequested_; }

protected:
    bool quitRequested_ = false;
};

/// Logs instead of acting (tests, headless runs); it records every address as given, so
/// callers that take addresses from outside check them first.
class HeadlessPlatform : public Platform {
public:
    void openUrl(const std::string& url) override;
    const std::string& lastUrl() const { return lastUrl_; }

private:
    std::string lastUrl_;
};

}  // namespace engine
