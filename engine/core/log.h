// The engine log: info, warning and error lines with "{0}"-style fmt formats, sent to sinks.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

/// A destination for log lines. Sinks are called synchronously on the main thread.
using LogSink = std::function<void(const LogLine&)>;

class Log {
public:
    static void info(std::string_view text) { write(LogLevel::Info, text); }
    static void warning(std::string_view text) { write(LogLevel::Warning, text); }
    static void error(std::string_view text) { write(LogLevel::Error, text); }

    template <typename... Args>
    static void info(fmt::format_string<Args...> f, Args&&... args) {
        write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void warning(fmt::format_string<Args...> f, Args&&... args) {
        write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void error(fmt::format_string<Args...> f, Args&&... args) {
        write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
    }

    static void write(LogLevel level, std::string_view text);

    /// Adds a sink and returns its id for removeSink.
    static int addSink(LogSink sink);
    static void removeSink(int id);
    /// Standard error gets every line unless turned off (tests keep their output quiet).
    static void setStderrEnabled(bool enabled);
    /// Appends every line to a file; an empty path closes it.
    static bool setFile(const std::string& path);

    static const char* levelName(LogLevel level);
};

/// Collects log lines while alive; tests assert on it.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& lines() const { return lines_; }
    bool contains(LogLevel level, std::string_view text) const;
    /// Number of lines at the level whose text contains `fragment`.
    int count(LogLevel level, std::string_view fragment = {}) const;
    void clear() { lines_.clear(); }

private:
    int id_;
    std::vector<LogLine> lines_;
};

}  // namespace engine
