/*
 * Checks that typed settings survive a save and a reload, and what happens to them when files are
 * damaged, writes fail or values are refused. A SettingsStore reads its file on construction, then
 * works in memory until save() writes the values out. Tests therefore open a second store on the
 * same path to see what reached the disk, since the first would answer from memory. A file that
 * cannot be understood is moved to a numbered copy and the store starts empty. With an unusable
 * data folder the store keeps its values in memory and save() reports failure.
 */
#include "engine/settings/settings_store.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/settings/data_folder.h"
#include "tests/support/temp_data_folder.h"

namespace {
namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogLevel;
using engine::SettingsStore;

class SettingsStoreTest : public testing::Test {
protected:
    // The next two members are initialised from this one, so it must stay first.
    test::TempDataFolder tmp;
    engine::DataFolder folder = engine::DataFolder::open(tmp.path());
    // The same file that a store built from folder uses, so tests can open it either way.
    fs::path file = tmp / SettingsStore::kFileName;

    // Plants file content without going through a store. The assertion needs a void function, and
    // on failure it leaves only this helper, not the calling test.
    void writeRaw(const std::string& text) { ASSERT_TRUE(engine::writeFileAtomic(file, text)); }
};

TEST_F(SettingsStoreTest, ValuesSurviveARestartWithTheirTypes) {
    {
        SettingsStore store(folder);
        store.setInt("VSync", 1);
        store.setInt("Min", std::numeric_limits<int>::min());
        // 0.1 has no exact binary form and is compared without tolerance below, so the saved text
        // needs enough digits to give back the same float.
        store.setFloat("RenderScale", 0.1f);
        store.setFloat("Whole", 2.0f);
        // The smallest positive float, about 1.4e-45; any rounding towards zero on the way through
        // the file would lose it.
        store.setFloat("Tiny", std::numeric_limits<float>::denorm_min());
        store.setString("BenchImage_Slot3", "GameSlotButton3");
        store.setString("Quoted", "line\n\"quoted\" \\ Привет");
        store.setString("Empty", "");
        ASSERT_TRUE(store.save());
    }
    SettingsStore store(folder);
    EXPECT_EQ(store.size(), 8u);
    EXPECT_EQ(store.getInt("VSync", -1), 1);
    EXPECT_EQ(store.getInt("Min", 0), std::numeric_limits<int>::min());
    EXPECT_EQ(store.getFloat("RenderScale", -1), 0.1f);
    EXPECT_EQ(store.getFloat("Tiny", -1), std::numeric_limits<float>::denorm_min());
    // A float that happens to be whole is still a float, not an int.
    EXPECT_EQ(store.getFloat("Whole", -1), 2.0f);
    EXPECT_EQ(store.getInt("Whole", -1), -1);
    EXPECT_EQ(store.getString("BenchImage_Slot3"), "GameSlotButton3");
    EXPECT_EQ(store.getString("Quoted"), "line\n\"quoted\" \\ Привет");
    // An empty string is a stored value, not a missing one, so the fallback must not be returned.
    EXPECT_TRUE(store.hasKey("Empty"));
    EXPECT_EQ(store.getString("Empty", "fallback"), "");
}

TEST_F(SettingsStoreTest, ReadingAnotherTypeGivesTheDefault) {
    SettingsStore store(folder);
    store.setInt("i", 7);
    store.setFloat("f", 2.5f);
    store.setString("s", "7");
    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        const char* asString;
    };
    // Types are not converted into each other: the int 7 cannot be read as a float, nor the text
    // "7" as an int. The defaults differ from the stored values, so a silent conversion would
    // show.
    const Case cases[] = {
        {"i", 7, -1.0f, "none"},
        {"f", -1, 2.5f, "none"},
        {"s", -1, -1.0f, "7"},
        {"missing", -1, -1.0f, "none"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(store.getInt(c.key, -1), c.asInt) << c.key;
        EXPECT_EQ(store.getFloat(c.key, -1.0f), c.asFloat) << c.key;
        EXPECT_EQ(store.getString(c.key, "none"), c.asString) << c.key;
    }
    // Setting another type replaces the value and its type.
    store.setString("i", "now text");
    EXPECT_EQ(store.getInt("i", -1), -1);
    EXPECT_EQ(store.getString("i"), "now text");
}

TEST_F(SettingsStoreTest, DeleteKeyAndDeleteAllAreDurable) {
    {
        SettingsStore store(folder);
        store.setInt("a", 1);
        store.setInt("b", 2);
        store.setInt("c", 3);
        ASSERT_TRUE(store.save());
        store.deleteKey("b");
        // Deleting an absent key does nothing and must not disturb the save that follows.
        store.deleteKey("not there");
        EXPECT_FALSE(store.hasKey("b"));
        ASSERT_TRUE(store.save());
    }
    {
        SettingsStore store(folder);
        EXPECT_TRUE(store.hasKey("a"));
        EXPECT_FALSE(store.hasKey("b"));
        EXPECT_EQ(store.getInt("c"), 3);
        // The emptied set must be saved too; otherwise a and c would return with the next store.
        store.deleteAll();
        EXPECT_EQ(store.size(), 0u);
        ASSERT_TRUE(store.save());
    }
    SettingsStore store(folder);
    EXPECT_EQ(store.size(), 0u);
}

TEST_F(SettingsStoreTest, NothingIsWrittenWithoutSave) {
    {
        SettingsStore store(folder);
        store.setInt("kept", 1);
        ASSERT_TRUE(store.save());
        store.setInt("kept", 2);
        store.setInt("unsaved", 3);
    }  // destroyed without save(): the owner decides when values become durable
    SettingsStore store(folder);
    // The file still holds the 1 from the only save; the later 2 and the "unsaved" key went with
    // the first store.
    EXPECT_EQ(store.getInt("kept"), 1);
    EXPECT_FALSE(store.hasKey("unsaved"));
}

TEST_F(SettingsStoreTest, InterruptedWriteLeavesTheOldValue) {
    {
        SettingsStore store(folder);
        store.setString("flags", "old");
        ASSERT_TRUE(store.save());
    }
    // A crash mid-write leaves a torn temporary file beside the real one.
    ASSERT_TRUE(
        engine::writeFileAtomic(tmp / "settings.json.tmp", "{\"flags\": {\"string\": \"ne"));
    LogCapture log;
    SettingsStore store(folder);
    EXPECT_EQ(store.getString("flags"), "old");
    // Counts errors of every kind: loading looks only at the real file, so the torn neighbour must
    // not even be mentioned.
    EXPECT_EQ(log.count(LogLevel::Error), 0);
    // The next save replaces the stray temporary file and succeeds.
    store.setString("flags", "new");
    ASSERT_TRUE(store.save());
    // Read through a new store, because the existing one would give "new" from memory even if
    // nothing had been written.
    EXPECT_EQ(SettingsStore(folder).getString("flags"), "new");
    EXPECT_FALSE(engine::fileExists(tmp / "settings.json.tmp"));
}

TEST_F(SettingsStoreTest, FailedSaveIsReportedAndKeepsValuesAndOldFile) {
    SettingsStore store(folder);
    store.setInt("volume", 3);
    ASSERT_TRUE(store.save());
    // The whole text is kept, so the check after the failed save compares the file byte for byte.
    std::string before = *engine::readFile(file);

    // The write cannot create its temporary file: a folder stands there (fails even for root).
    fs::create_directory(tmp / "settings.json.tmp");
    store.setInt("volume", 9);
    LogCapture log;
    EXPECT_FALSE(store.save());
    EXPECT_GE(log.count(LogLevel::Error, file.string()), 1);
    EXPECT_EQ(store.getInt("volume"), 9) << "the value stays in memory";
    EXPECT_EQ(engine::readFile(file), before) << "the old file is intact";
    // The disk still says 3 while the live store says 9; the two stay apart until a save succeeds.
    EXPECT_EQ(SettingsStore(file).getInt("volume"), 3);

    // Once the obstacle is gone the same store saves what it holds.
    fs::remove(tmp / "settings.json.tmp");
    // A failed save must leave the change pending. If it were marked as written, this call would
    // find nothing to do, return true and leave 3 in the file.
    EXPECT_TRUE(store.save());
    EXPECT_EQ(SettingsStore(file).getInt("volume"), 9);
}

TEST_F(SettingsStoreTest, SaveInAMissingFolderFails) {
    SettingsStore store(tmp / "gone" / "settings.json");
    store.setInt("x", 1);
    LogCapture log;
    EXPECT_FALSE(store.save());
    EXPECT_GE(log.count(LogLevel::Error, "gone"), 1);
    EXPECT_EQ(store.getInt("x"), 1);
}

TEST_F(SettingsStoreTest, CorruptFileIsSetAsideAndTheStoreStartsEmpty) {
    struct Case {
        const char* what;
        std::string text;
    };
    // A file is taken whole or not at all: in the last case the good entry "a" is dropped along
    // with the bad "b". 4294967296 is 2^32, which would wrap to 0 in a 32-bit int, and 1e300 fits
    // a double but not a float, whose limit is about 3.4e38. An empty file counts as corrupt, not
    // as an empty set of settings.
    const Case cases[] = {
        {"torn JSON", "{\"VSync\": {\"int\": 1"},
        {"empty file", ""},
        {"not an object", "[1, 2, 3]"},
        {"untyped value", "{\"VSync\": 1}"},
        {"unknown type", "{\"VSync\": {\"bool\": true}}"},
        {"two values in one entry", "{\"VSync\": {\"int\": 1, \"float\": 2}}"},
        {"wrong value for type", "{\"VSync\": {\"int\": \"1\"}}"},
        {"fraction as int", "{\"VSync\": {\"int\": 1.5}}"},
        {"int out of range", "{\"VSync\": {\"int\": 4294967296}}"},
        {"float out of range", "{\"Scale\": {\"float\": 1e300}}"},
        {"one bad entry among good ones", "{\"a\": {\"int\": 1}, \"b\": {\"int\": null}}"},
    };
    for (const auto& c : cases) {
        // A folder of its own for each case, so the copy is numbered 1 every time.
        test::TempDataFolder dir;
        fs::path path = dir / "settings.json";
        ASSERT_TRUE(engine::writeFileAtomic(path, c.text));
        LogCapture log;
        // Reading and setting aside happen in the constructor, so the log must already be
        // capturing here.
        SettingsStore store(path);
        EXPECT_EQ(store.size(), 0u) << c.what;
        EXPECT_EQ(log.count(LogLevel::Error, "Settings file '" + path.string() + "' is corrupt"), 1)
            << c.what;
        EXPECT_FALSE(engine::fileExists(path)) << c.what;
        // The copy keeps the original text unchanged, so a user's settings can still be recovered
        // by hand.
        EXPECT_EQ(engine::readFile(dir / "settings.json.corrupt-1"), c.text) << c.what;
    }
}

TEST_F(SettingsStoreTest, SetAsideNeverOverwritesAnEarlierCopy) {
    // Each run plants garbage over the file saved by the run before. Run 2 finds corrupt-1 taken
    // and uses corrupt-2, run 3 uses corrupt-3, and the last save leaves 3 under "after".
    for (int run = 1; run <= 3; ++run) {
        writeRaw("garbage " + std::to_string(run));
        SettingsStore store(folder);
        store.setInt("after", run);
        ASSERT_TRUE(store.save());
    }
    for (int run = 1; run <= 3; ++run)
        EXPECT_EQ(engine::readFile(tmp / ("settings.json.corrupt-" + std::to_string(run))),
                  "garbage " + std::to_string(run));
    EXPECT_EQ(SettingsStore(folder).getInt("after"), 3);
}

TEST_F(SettingsStoreTest, UnstorableValuesAreRefusedAndTheOldValueStays) {
    SettingsStore store(folder);
    store.setFloat("f", 1.5f);
    store.setString("s", "ok");
    // Starts after the two valid sets, so the four warnings match the four refused calls one to
    // one.
    LogCapture log;
    // JSON has no way to write NaN or infinity, so they are turned away when set and cannot spoil
    // a later save.
    store.setFloat("f", std::numeric_limits<float>::quiet_NaN());
    store.setFloat("f", std::numeric_limits<float>::infinity());
    // The bytes ff and fe do not occur in valid UTF-8, and the c3 in the key below opens a
    // two-byte character that is never finished. Keys are checked just as values are.
    store.setString("s", "\xff\xfe broken");
    store.setInt("bad key \xc3", 1);
    EXPECT_EQ(log.count(LogLevel::Warning), 4);
    EXPECT_EQ(store.getFloat("f"), 1.5f);
    EXPECT_EQ(store.getString("s"), "ok");
    EXPECT_FALSE(store.hasKey("bad key \xc3"));
    ASSERT_TRUE(store.save());
    EXPECT_EQ(SettingsStore(folder).getFloat("f"), 1.5f);
}

}  // namespace

TEST_F(SettingsStoreTest, ObserversSeeSetsSavesAndOnlyTheWritesThatHappen) {
    SettingsStore store(folder);
    std::vector<std::string> seen;
    store.valueSet.addListener([&](const std::string& key) { seen.push_back("set " + key); });
    store.saved.addListener([&](bool ok) { seen.push_back(ok ? "saved" : "save failed"); });
    store.flushed.addListener([&] { seen.push_back("flushed"); });

    store.setInt("a", 1);
    store.setFloat("b", std::nanf(""));  // refused: not seen
    store.setString("c", "x");
    EXPECT_TRUE(store.save());
    EXPECT_TRUE(store.save());  // nothing changed: nothing written
    // "flushed" comes before "saved" and marks a real write. The second save had nothing to write
    // but still succeeded, so it adds only "saved".
    EXPECT_EQ(seen, (std::vector<std::string>{"set a", "set c", "flushed", "saved", "saved"}));

    SettingsStore nowhere(tmp / "missing" / "settings.json");
    nowhere.saved.addListener([&](bool ok) { seen.push_back(ok ? "saved" : "save failed"); });
    nowhere.flushed.addListener([&] { seen.push_back("flushed"); });
    nowhere.setInt("a", 1);
    engine::LogCapture quiet;
    EXPECT_FALSE(nowhere.save());
    EXPECT_EQ(seen.back(), "save failed");
    // Five earlier entries plus "save failed". No valueSet listener was added to this store, so
    // its setInt leaves no trace.
    EXPECT_EQ(seen.size(), 6u) << "a failed save is no flush";
}

namespace {

// Without a usable data folder the settings live in memory and no other path is touched, not
// even the working directory (a temporary file there once stood in for the missing folder).
TEST(SettingsStoreWithoutFolder, KeepsValuesInMemoryAndTouchesNoFile) {
    test::TempDataFolder tmp;
    ASSERT_TRUE(engine::writeFileAtomic(tmp / "blocker", "a file, not a folder"));
    // Three ways to be unusable: a file at the path itself, a file where a parent folder should
    // be, and a folder that refuses writes.
    const fs::path where[] = {tmp / "blocker", tmp / "blocker" / "adventure", "/proc/self"};
    fs::path workingDirectory = fs::current_path();
    fs::create_directories(tmp / "cwd");
    // The test moves into an otherwise empty folder, so that any stray file written to a relative
    // path shows up in the listing at the end.
    fs::current_path(tmp / "cwd");
    // Adding the ".tmp" suffix to an empty settings path would give exactly this name, so a store
    // that tried to save without a path would overwrite this file.
    ASSERT_TRUE(engine::writeFileAtomic(".tmp", "a user's own file"));
    for (const fs::path& path : where) {
        SCOPED_TRACE(path.string());
        LogCapture log;
        auto folder = engine::DataFolder::open(path);
        ASSERT_FALSE(folder.usable());
        SettingsStore store(folder);
        EXPECT_TRUE(store.inMemoryOnly());
        EXPECT_EQ(log.count(LogLevel::Error, "Settings are kept in memory only for this run: "
                                             "data folder '" + path.string() + "' cannot be used"),
                  1);
        store.setInt("VSync", 1);
        // Reports failure although the value stays readable, so the caller knows that it will not
        // outlast the run.
        EXPECT_FALSE(store.save());
        EXPECT_EQ(store.getInt("VSync"), 1);
    }
    EXPECT_EQ(engine::readFile(".tmp").value_or(""), "a user's own file");
    std::vector<fs::path> left;
    for (auto& entry : fs::directory_iterator(".")) left.push_back(entry.path().filename());
    // With a single expected entry the unspecified order of directory_iterator does not matter.
    EXPECT_EQ(left, std::vector<fs::path>{".tmp"});
    // The working directory is shared by the whole process and now lies inside tmp, so it is
    // restored before tmp is destroyed.
    fs::current_path(workingDirectory);
}

}  // namespace
