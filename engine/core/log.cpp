#include "engine/core/log.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>

namespace engine {
namespace {

struct LogState {
    std::map<int, LogSink> sinks;
    int nextId = 1;
    bool toStderr = true;
    std::unique_ptr<std::ofstream> file;
};

LogState& state() {
    static LogState s;
    return s;
}

}  // namespace

const char* Log::levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::write(LogLevel level, std::string_view text) {
    auto& s = state();
    LogLine line{level, std::string(text)};
    if (s.toStderr) std::fprintf(stderr, "[%s] %s\n", levelName(level), line.text.c_str());
    if (s.file && *s.file) *s.file << '[' << levelName(level) << "] " << line.text << '\n' << std::flush;
    // A sink may add or remove sinks (a capture may even end) while a line is delivered: walk a
    // snapshot of the ids and skip any that were removed meanwhile, never calling a dead sink.
    std::vector<int> ids;
    ids.reserve(s.sinks.size());
    for (auto& entry : s.sinks) ids.push_back(entry.first);
    for (int id : ids) {
        auto it = s.sinks.find(id);
        if (it == s.sinks.end()) continue;
        LogSink sink = it->second;  // a copy: the sink may remove itself while running
        sink(line);
    }
}

int Log::addSink(LogSink sink) {
    auto& s = state();
    int id = s.nextId++;
    s.sinks.emplace(id, std::move(sink));
    return id;
}

void Log::removeSink(int id) { state().sinks.erase(id); }

void Log::setStderrEnabled(bool enabled) { state().toStderr = enabled; }

bool Log::setFile(const std::string& path) {
    auto& s = state();
    s.file.reset();
    if (path.empty()) return true;
    s.file = std::make_unique<std::ofstream>(path, std::ios::app);
    if (!*s.file) {
        s.file.reset();
        error("Cannot open log file '{}'", path);
        return false;
    }
    return true;
}

LogCapture::LogCapture() {
    id_ = Log::addSink([this](const LogLine& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture() { Log::removeSink(id_); }

bool LogCapture::contains(LogLevel level, std::string_view text) const {
    for (auto& l : lines_)
        if (l.level == level && l.text == text) return true;
    return false;
}

int LogCapture::count(LogLevel level, std::string_view fragment) const {
    int n = 0;
    for (auto& l : lines_)
        if (l.level == level && l.text.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace engine
