// Platform: quitting and opening a web address; headless runs only log them.
#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

namespace engine {

/// Starts `argv[0]` (looked up on PATH) with the arguments, never through a shell, and reaps
/// it when it ends, so no finished child is left behind; the caller does not wait. Returns the
/// child's process id, or -1 when it could not be started.
pid_t launchProcess(const std::vector<std::string>& argv);

class Platform {
public:
    virtual ~Platform() = default;
    /// Asks the application to quit at the end of the frame.
    virtual void quit();
    /// Opens a web address in the desktop's browser (never through a shell).
    virtual void openUrl(const std::string& url);
    bool quitRequested() const { return quitRequested_; }

protected:
    bool quitRequested_ = false;
};

/// Logs instead of acting (tests, headless runs).
class HeadlessPlatform : public Platform {
public:
    void openUrl(const std::string& url) override;
    const std::string& lastUrl() const { return lastUrl_; }

private:
    std::string lastUrl_;
};

}  // namespace engine
