/*
 * Checks the log's path from a formatted call to its receivers: captures that collect lines while
 * they exist, sinks added by callback, and a file. Formatting, level filtering, nesting and
 * removal in the middle of a line are each compared against exact texts or counts.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {
using engine::Log;
using engine::LogCapture;
using engine::LogLevel;

TEST(Log, CaptureSeesExactTextsAndLevels) {
    LogCapture log;
    Log::info("[NPCSaver] Saved data: {0}", "x=1");
    Log::warning("Variable '{0}' changed to {1}", "door", true);
    // With no arguments the text is not treated as a format, so braces survive.
    Log::error("plain {braces} kept when no arguments");
    ASSERT_EQ(log.lines().size(), 3u);
    EXPECT_TRUE(log.contains(LogLevel::Info, "[NPCSaver] Saved data: x=1"));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "Variable 'door' changed to true"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "plain {braces} kept when no arguments"));
    EXPECT_FALSE(log.contains(LogLevel::Info, "Variable 'door' changed to true"))
        << "level matters";
    // The text matches as a part of the line; leaving it out counts every line of that level.
    EXPECT_EQ(log.count(LogLevel::Warning, "door"), 1);
    EXPECT_EQ(log.count(LogLevel::Error), 1);
    log.clear();
    EXPECT_TRUE(log.lines().empty());
}

TEST(Log, CapturesNestAndStopWhenDestroyed) {
    LogCapture outer;
    {
        LogCapture inner;
        Log::info("both");
        EXPECT_EQ(inner.count(LogLevel::Info), 1);
    }
    Log::info("outer only");
    // The outer capture got "both" as well as the line logged after the inner one ended.
    EXPECT_EQ(outer.count(LogLevel::Info), 2);
}

TEST(Log, SinkRemovedDuringALineIsNotCalledAfterwards) {
    int later = 0;
    int second = 0;
    // The id is captured by reference because the second sink does not exist yet. The first sink
    // runs earlier and removes the second during the same line, so the second must not see even
    // that line.
    int first = Log::addSink([&](const engine::LogLine&) { Log::removeSink(second); });
    second = Log::addSink([&](const engine::LogLine&) { ++later; });
    Log::info("remove the second sink");
    Log::removeSink(first);
    Log::removeSink(second);
    EXPECT_EQ(later, 0);
}

TEST(Log, FileSinkAppendsLines) {
    std::string path = testing::TempDir() + "adventure_log_test.txt";
    // The sink appends, so a file left from an earlier run would spoil the exact comparison.
    std::remove(path.c_str());
    ASSERT_TRUE(Log::setFile(path));
    Log::info("first {}", 1);
    Log::error("second");
    // Ends writing to the first path before it is read back.
    ASSERT_TRUE(Log::setFile(""));
    Log::info("not in the file");
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "[info] first 1\n[error] second\n");
    std::remove(path.c_str());
}

TEST(Log, UnopenableFileIsReported) {
    LogCapture log;
    // The directory does not exist, so opening fails; the path must appear in exactly one error.
    EXPECT_FALSE(Log::setFile("/nonexistent-dir/x/log.txt"));
    EXPECT_EQ(log.count(LogLevel::Error, "/nonexistent-dir/x/log.txt"), 1);
}

}  // namespace
