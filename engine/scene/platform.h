// Platform: quitting and opening a web address; headless runs only log them.
#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Whether a text is an absolute web address the desktop may open: "http://" or "https://"
/// followed by a host, with no spaces or control characters anywhere.
bool isWebAddress(std::string_view address);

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
