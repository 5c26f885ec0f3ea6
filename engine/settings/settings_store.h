// The persistent key-value settings store: int, float and string values in the data folder.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/event.h"

namespace engine {

class DataFolder;

/// Player settings and story state by key. Values live in memory; save() makes them durable in a
/// JSON file ("settings.json" in the data folder) that keeps each value's type. The store never
/// saves by itself, not even when destroyed: its owner calls save() on an orderly quit, so a
/// crash or an aborted run cannot write half-finished state behind the game's back.
class SettingsStore {
public:
    static constexpr const char* kFileName = "settings.json";

    /// Loads "settings.json" from the folder. A folder that is not usable gives a store that
    /// keeps its values in memory only and touches no file anywhere (logged once, naming the
    /// folder and why).
    explicit SettingsStore(const DataFolder& folder);
    /// Loads the given backing file. A missing file gives an empty store; a corrupt one is
    /// logged, renamed to "<file>.corrupt-<n>" (never deleted or overwritten) and the store
    /// starts empty. An empty path gives a store in memory only.
    explicit SettingsStore(std::filesystem::path file);

    /// Stores an int under `key`, replacing a value of any type. (Every setter refuses, with a
    /// warning, a key that is not valid UTF-8.)
    void setInt(std::string_view key, int value);
    /// Stores a float; NaN and infinities are refused with a warning (the file could not hold
    /// them) and the old value stays.
    void setFloat(std::string_view key, float value);
    /// Stores a string; text that is not valid UTF-8 is refused with a warning.
    void setString(std::string_view key, std::string_view value);

    /// The int under `key`, or `fallback` when the key is missing or holds another type.
    int getInt(std::string_view key, int fallback = 0) const;
    /// The float under `key`, or `fallback` when the key is missing or holds another type.
    float getFloat(std::string_view key, float fallback = 0.0f) const;
    /// The string under `key`, or `fallback` when the key is missing or holds another type.
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();

    /// Writes every value to the backing file (temp file, flush, rename). Returns false and
    /// logs an error when the write fails; the values then stay in memory and the old file on
    /// disk is intact. Nothing is written when nothing changed since the last load or save. A
    /// store in memory only returns false without writing.
    bool save();
    /// True for a store without a backing file.
    bool inMemoryOnly() const { return file_.empty(); }

    const std::filesystem::path& filePath() const { return file_; }

    /// Observers: a value was stored under the key (refused values raise nothing) ...
    Event<const std::string&> valueSet;
    /// ... save() ran, with its result ...
    Event<bool> saved;
    /// ... and the file was written (a save with nothing changed writes nothing).
    Event<> flushed;
    /// Number of stored keys.
    size_t size() const { return values_.size(); }

private:
    using Value = std::variant<int, float, std::string>;

    void load();
    /// save() without telling the observers.
    bool write();
    bool acceptKey(std::string_view key) const;
    bool setAsideCorruptFile();
    std::string toJsonText() const;

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    bool dirty_ = false;
    // A corrupt file that could not be renamed yet: it must be moved aside before a save
    // replaces it, or its contents would be lost.
    bool corruptPending_ = false;
};

}  // namespace engine
