// Platform: quitting and opening a web address; headless runs only log them.
#pragma once

#include <string>

namespace engine {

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
