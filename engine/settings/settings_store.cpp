/*
 * Keeps typed settings in a map and mirrors them to one JSON file. Construction loads the file;
 * setters and deletes change only the map and mark it dirty, and the settings reach the disk when
 * save() runs. A file that cannot be read or parsed, or that holds one bad entry, is rejected
 * whole and renamed aside. While that renaming is still owed, write() must manage it before it may
 * put new contents at the path.
 */
#include "engine/settings/settings_store.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/json_text.h"
#include "engine/settings/data_folder.h"

namespace engine {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// On disk: {"<key>": {"int": 1}, "<key>": {"float": 0.5}, "<key>": {"string": "text"}}.
constexpr const char* kIntTag = "int";
constexpr const char* kFloatTag = "float";
constexpr const char* kStringTag = "string";

/// Reads one stored entry, or names what is wrong with it.
std::optional<std::string> readEntry(const json& entry,
                                     std::variant<int, float, std::string>& out) {
    // Exactly one member is required because only the first is looked at; {"int": 1, "float": 2}
    // would be ambiguous. The size check also makes begin() valid to dereference.
    if (!entry.is_object() || entry.size() != 1) return "is not an object with one typed value";
    auto only = entry.begin();
    const std::string& tag = only.key();
    const json& v = only.value();
    if (tag == kIntTag) {
        if (!v.is_number_integer()) return "holds a non-integer under \"int\"";
        // Large unsigned values are caught before the signed conversion, which would wrap them:
        // 18446744073709551615 would turn into -1 and pass the range check below.
        if (v.is_number_unsigned() && v.get<uint64_t>() > uint64_t(std::numeric_limits<int>::max()))
            return "holds an int out of range";
        auto i = v.get<int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max())
            return "holds an int out of range";
        out = static_cast<int>(i);
    } else if (tag == kFloatTag) {
        // Integers are numbers too, so {"float": 1} is accepted and read as 1.0.
        if (!v.is_number()) return "holds a non-number under \"float\"";
        double d = v.get<double>();
        // Tested after narrowing, since 1e39 is finite as a double but becomes infinity as a
        // float.
        if (!std::isfinite(static_cast<float>(d))) return "holds a float out of range";
        out = static_cast<float>(d);
    } else if (tag == kStringTag) {
        if (!v.is_string()) return "holds a non-string under \"string\"";
        out = v.get<std::string>();
    } else {
        return "has the unknown type \"" + tag + "\"";
    }
    return std::nullopt;
}

/// The JSON writer throws on text that is not valid UTF-8; keys and strings are checked when set
/// so that save() cannot fail on them later.
bool isWritableText(std::string_view text) {
    try {
        (void)json(std::string(text)).dump();
        return true;
    } catch (const json::exception&) {
        return false;
    }
}

}  // namespace

// The delegated constructor runs first, so load() has already finished when the body logs. An
// unusable folder hands it an empty path.
SettingsStore::SettingsStore(const DataFolder& folder)
    : SettingsStore(folder.usable() ? folder.path() / kFileName : fs::path()) {
    if (!folder.usable())
        Log::error("Settings are kept in memory only for this run: data folder '{}' cannot be "
                   "used ({})",
                   folder.path().string(), folder.problem());
}

SettingsStore::SettingsStore(fs::path file) : file_(std::move(file)) {
    load();
}

void SettingsStore::load() {
    values_.clear();
    dirty_ = false;
    // No file yet is a normal first start: the store stays empty, with no error logged.
    if (inMemoryOnly() || !fileExists(file_)) return;

    std::string problem;
    // The file was just seen to exist, so getting nothing here means a failed read, which is
    // handled like corrupt contents.
    if (auto text = readFile(file_)) {
        JsonFault fault;
        auto doc = parseJson(*text, fault);
        if (!doc) {
            problem = "not valid JSON " + fault.describe();
        } else if (!doc->is_object()) {
            problem = "not a JSON object";
        } else {
            for (const auto& [key, entry] : doc->items()) {
                Value v;
                if (auto bad = readEntry(entry, v)) {
                    // Stops at the first bad entry; entries accepted before it are already in
                    // values_ and are cleared further down.
                    problem = fmt::format("entry \"{}\" {}", key, *bad);
                    break;
                }
                values_.emplace(key, std::move(v));
            }
        }
    } else {
        problem = "it cannot be read";
    }
    if (problem.empty()) return;

    // Everything or nothing: a half-trusted file would silently lose the rest on the next save.
    values_.clear();
    Log::error("Settings file '{}' is corrupt ({}); starting with empty settings", file_.string(),
               problem);
    // Set before the attempt because setAsideCorruptFile() clears it on success. If the attempt
    // fails it stays set, and write() tries again.
    corruptPending_ = true;
    setAsideCorruptFile();
}

bool SettingsStore::setAsideCorruptFile() {
    // Takes the first free number: with ".corrupt-1" and ".corrupt-2" present, the file becomes
    // ".corrupt-3". Taken names are skipped because a rename would replace the earlier copy. A
    // failed rename ends the search at once instead of trying further numbers.
    for (int n = 1; n < 10000; ++n) {
        fs::path aside = file_;
        aside += ".corrupt-" + std::to_string(n);
        if (fileExists(aside)) continue;
        std::error_code ec;
        fs::rename(file_, aside, ec);
        if (ec) {
            Log::error("Cannot set corrupt settings file '{}' aside as '{}': {}", file_.string(),
                       aside.string(), ec.message());
            return false;
        }
        Log::warning("Corrupt settings file kept as '{}'", aside.string());
        corruptPending_ = false;
        return true;
    }
    Log::error("Cannot set corrupt settings file '{}' aside: too many earlier copies",
               file_.string());
    return false;
}

// The setters call this first, so a refused key changes neither the map nor dirty_, and valueSet
// is not raised.
bool SettingsStore::acceptKey(std::string_view key) const {
    if (isWritableText(key)) return true;
    Log::warning("Settings: refused key that is not valid UTF-8 (file '{}')", file_.string());
    return false;
}

void SettingsStore::setInt(std::string_view key, int value) {
    if (!acceptKey(key)) return;
    // Replaces whatever the key held, even a value of another type. The event comes last so that
    // listeners already read the new value; it is raised even when the value is the same as
    // before.
    values_.insert_or_assign(std::string(key), value);
    dirty_ = true;
    valueSet.invoke(std::string(key));
}

void SettingsStore::setFloat(std::string_view key, float value) {
    if (!acceptKey(key)) return;
    // JSON has no infinity or NaN. The writer would store null, which readEntry() rejects, and
    // that one entry would make the whole file count as corrupt at the next load.
    if (!std::isfinite(value)) {
        Log::warning("Settings: refused float {} for key '{}': not a finite number", value, key);
        return;
    }
    values_.insert_or_assign(std::string(key), value);
    dirty_ = true;
    valueSet.invoke(std::string(key));
}

void SettingsStore::setString(std::string_view key, std::string_view value) {
    if (!acceptKey(key)) return;
    if (!isWritableText(value)) {
        Log::warning("Settings: refused string for key '{}': not valid UTF-8", key);
        return;
    }
    values_.insert_or_assign(std::string(key), std::string(value));
    dirty_ = true;
    valueSet.invoke(std::string(key));
}

int SettingsStore::getInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    // Types are not converted: a key set with setFloat to 2.0 gives the fallback here, just like a
    // missing key. The other getters follow the same rule.
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : fallback;
}

float SettingsStore::getFloat(std::string_view key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : fallback;
}

std::string SettingsStore::getString(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(fallback);
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(fallback);
}

bool SettingsStore::hasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void SettingsStore::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    // Deleting an absent key leaves dirty_ alone, so it causes no write. Deletes do not raise
    // valueSet.
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_ = true;
}

void SettingsStore::deleteAll() {
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
}

std::string SettingsStore::toJsonText() const {
    json doc = json::object();
    for (const auto& [key, value] : values_) {
        if (const int* i = std::get_if<int>(&value)) {
            doc[key] = {{kIntTag, *i}};
        } else if (const float* f = std::get_if<float>(&value)) {
            // The exact double of the float, so reading it back gives the same float.
            doc[key] = {{kFloatTag, static_cast<double>(*f)}};
        } else {
            doc[key] = {{kStringTag, std::get<std::string>(value)}};
        }
    }
    return doc.dump(2) + "\n";
}

bool SettingsStore::save() {
    // saved is raised with the result on failure and when there was nothing to write, whereas
    // flushed is raised only after the file was really replaced.
    const bool ok = write();
    saved.invoke(ok);
    return ok;
}

bool SettingsStore::write() {
    if (inMemoryOnly()) return false;
    // Unchanged settings count as saved without touching the disk. The memory-only check comes
    // first, so such a store reports false even when nothing changed.
    if (!dirty_) return true;
    // Without this retry, the atomic write would rename the new file over the only copy of the
    // corrupt one.
    if (corruptPending_ && !setAsideCorruptFile()) {
        Log::error("Settings not saved to '{}': the corrupt file there could not be kept aside",
                   file_.string());
        return false;
    }
    if (!writeFileAtomic(file_, toJsonText())) {
        Log::error("Settings not saved to '{}'; the values stay in memory", file_.string());
        return false;
    }
    // Cleared only after a successful write, so a failed save is tried again by the next one. It
    // is cleared before flushed is raised, so a value set by a listener marks the store dirty
    // again.
    dirty_ = false;
    flushed.invoke();
    return true;
}

}  // namespace engine
