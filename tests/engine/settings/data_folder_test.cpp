/*
 * Tests the file name check, the whole-file helpers and DataFolder against real temporary folders,
 * provoking failures on disk instead of simulating them. An atomic write goes through a neighbour
 * with ".tmp" added to its name; tests look for leftovers there, or put a folder in its place to
 * make the write fail. Failures come back as false, an empty optional or an unusable folder,
 * together with a log entry that names the path. Each LogCapture is therefore created shortly
 * before the call whose report it counts.
 */
#include "engine/settings/data_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "tests/support/temp_data_folder.h"

namespace {
namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogLevel;

TEST(PlainFileName, AcceptsOnlyNamesThatStayInTheFolder) {
    struct Case {
        // A std::string rather than a char pointer, so the case with an embedded zero keeps all
        // eight bytes; a pointer would end at "nul", which is a plain name.
        std::string name;
        bool plain;
    };
    const Case cases[] = {
        {"SaveScreenshot.png", true},
        {"slot 3.png", true},
        {"Снимок.png", true},
        {"a.b.c", true},
        {"", false},
        {".", false},
        {"..", false},
        {".hidden", false},
        {"../settings.json", false},
        {"shots/one.png", false},
        {"/etc/passwd", false},
        {"dir\\file.png", false},
        {"a..b", false},
        {"line\nbreak", false},
        {"tab\there", false},
        {std::string("nul\0byte", 8), false},
        {"del\x7f", false},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::isPlainFileName(c.name), c.plain) << c.name;
}

TEST(WholeFile, WriteReadExistsRemove) {
    test::TempDataFolder tmp;
    fs::path file = tmp / "data.bin";
    // The explicit length of 13 (5 + 1 + 6 + 1) keeps the zero byte, so the comparison below shows
    // that content is treated as raw bytes.
    std::string bytes("first\0second\n", 13);
    EXPECT_FALSE(engine::fileExists(file));
    EXPECT_FALSE(engine::readFile(file).has_value());
    ASSERT_TRUE(engine::writeFileAtomic(file, bytes));
    EXPECT_TRUE(engine::fileExists(file));
    EXPECT_EQ(engine::readFile(file), bytes);
    // Seven bytes over thirteen: if the file were overwritten without being cut, six old bytes
    // would trail behind "shorter".
    ASSERT_TRUE(engine::writeFileAtomic(file, "shorter"));
    EXPECT_EQ(engine::readFile(file), "shorter");
    EXPECT_FALSE(engine::fileExists(tmp / "data.bin.tmp")) << "no temporary file left behind";
    EXPECT_TRUE(engine::removeFile(file));
    EXPECT_FALSE(engine::fileExists(file));
    EXPECT_TRUE(engine::removeFile(file)) << "removing a missing file is not an error";
}

TEST(WholeFile, FailedWriteIsReportedAndKeepsTheOldFile) {
    test::TempDataFolder tmp;
    fs::path file = tmp / "keep.txt";
    ASSERT_TRUE(engine::writeFileAtomic(file, "old"));
    // A folder where the temporary file must go makes the write fail, even for root.
    fs::create_directory(tmp / "keep.txt.tmp");
    LogCapture log;
    EXPECT_FALSE(engine::writeFileAtomic(file, "new"));
    EXPECT_EQ(log.count(LogLevel::Error, "keep.txt"), 1);
    EXPECT_EQ(engine::readFile(file), "old");
}

TEST(WholeFile, WriteIntoMissingFolderFails) {
    test::TempDataFolder tmp;
    LogCapture log;
    // Unlike DataFolder::open, the write does not create missing parent folders.
    EXPECT_FALSE(engine::writeFileAtomic(tmp / "no-such-dir" / "f.txt", "x"));
    EXPECT_EQ(log.count(LogLevel::Error, "no-such-dir"), 1);
}

TEST(WholeFile, ReadingAFolderIsAnErrorNotEmptyText) {
    test::TempDataFolder tmp;
    LogCapture log;
    // No value means the read failed; an empty string would be the content of an empty file, and
    // callers must be able to tell the two apart.
    EXPECT_FALSE(engine::readFile(tmp.path()).has_value());
    EXPECT_EQ(log.count(LogLevel::Error, tmp.path().string()), 1);
}

TEST(DataFolder, MissingFolderIsCreated) {
    test::TempDataFolder tmp;
    fs::path wanted = tmp / "nested" / "adventure";
    // Neither "nested" nor "adventure" exists yet, so open has to create the whole chain.
    auto folder = engine::DataFolder::open(wanted);
    EXPECT_TRUE(folder.usable());
    EXPECT_TRUE(fs::is_directory(wanted));
    EXPECT_EQ(folder.path(), wanted);
    EXPECT_TRUE(fs::is_empty(wanted)) << "the write probe is cleaned up";
}

TEST(DataFolder, FolderThatCannotBeMadeIsReported) {
    test::TempDataFolder tmp;
    ASSERT_TRUE(engine::writeFileAtomic(tmp / "blocker", "a file, not a folder"));
    struct Case {
        const char* what;
        fs::path path;
    };
    const Case cases[] = {
        {"a file stands at the path", tmp / "blocker"},
        {"a file stands in the way of a parent", tmp / "blocker" / "adventure"},
    };
    for (const auto& c : cases) {
        // A fresh capture for each case, since the path of the first case is a prefix of the
        // second one's.
        LogCapture log;
        auto folder = engine::DataFolder::open(c.path);
        EXPECT_FALSE(folder.usable()) << c.what;
        EXPECT_EQ(log.count(LogLevel::Error, c.path.string()), 1) << c.what;
    }
}

TEST(DataFolder, UnwritableFolderIsReported) {
    // Root ignores permission bits, so use a mount that nobody may write to, if there is one.
    fs::path readOnly = "/proc/self";
    if (!fs::is_directory(readOnly)) GTEST_SKIP() << "no /proc";
    LogCapture log;
    auto folder = engine::DataFolder::open(readOnly);
    EXPECT_FALSE(folder.usable());
    EXPECT_EQ(log.count(LogLevel::Error, "is not writable"), 1);
}

TEST(DataFolder, DefaultIsTheUserDataDirectory) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    // Copied because setenv may invalidate the text getenv returned. Afterwards oldXdg serves only
    // as a flag that tells an unset variable from an empty one.
    std::string saved = oldXdg ? oldXdg : "";
    setenv("XDG_DATA_HOME", "/srv/data", 1);
    EXPECT_EQ(engine::DataFolder::defaultPath(), fs::path("/srv/data/adventure"));
    // A relative value is passed over and the default falls back to .local/share under HOME, which
    // is checked only if HOME is itself absolute.
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') {
        EXPECT_EQ(engine::DataFolder::defaultPath(), fs::path(home) / ".local/share/adventure");
    }
    // The environment belongs to the whole process, so it is put back for the tests that run
    // later.
    if (oldXdg) {
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
}

TEST(DataFolder, FilePathRefusesOutsideNames) {
    test::TempDataFolder tmp;
    auto folder = engine::DataFolder::open(tmp.path());
    EXPECT_EQ(folder.filePath("SaveScreenshot.png"), tmp / "SaveScreenshot.png");
    LogCapture log;
    EXPECT_FALSE(folder.filePath("../escape.png").has_value());
    EXPECT_EQ(log.count(LogLevel::Error, "../escape.png"), 1);
}

}  // namespace
