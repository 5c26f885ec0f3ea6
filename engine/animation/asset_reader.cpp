/*
 * Turns asset text into JSON and reads typed members out of it, reporting through bool results and
 * one stored message. Callers chain the calls and stop at the first false. fail() keeps the
 * earliest message and nothing here clears it, so the error names the original cause and a reader
 * that has failed stays failed.
 */
#include "engine/animation/asset_reader.h"

#include <fmt/format.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include "engine/core/json_text.h"

namespace engine {

// Binary mode keeps the bytes as stored, without line-end translation. An empty file still counts
// as read and leaves `out` empty.
bool readTextFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return !in.bad();
}

bool AssetReader::fail(const std::string& where, const std::string& message) {
    if (error_.empty())
        error_ = where.empty() ? fmt::format("{}: {}", file_, message)
                               : fmt::format("{}: {}: {}", file_, where, message);
    return false;
}

namespace {

// Visits a text that failed to parse only to learn where and why it failed.

}  // namespace

bool AssetReader::parse(const std::string& text, AssetJson& out) {
    JsonFault fault;
    auto parsed = parseJson<AssetJson>(text, fault);
    if (!parsed)
        return fail("", fmt::format("not valid JSON (byte {}): {}", fault.byte, fault.reason));
    out = std::move(*parsed);
    return true;
}

bool AssetReader::object(const AssetJson& j, std::initializer_list<std::string_view> allowed,
                         const std::string& where) {
    if (!j.is_object()) return fail(where, "expected an object");
    // Walks the keys present, not the allowed ones, so a misspelt optional key is an error instead
    // of being ignored; a missing key is left to the typed reads.
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool known = false;
        for (auto k : allowed)
            if (it.key() == k) known = true;
        if (!known) return fail(where, fmt::format("unknown key '{}'", it.key()));
    }
    return true;
}

static std::string member(const std::string& where, const char* key) {
    return where.empty() ? std::string(key) : fmt::format("{}: '{}'", where, key);
}

bool AssetReader::number(const AssetJson& obj, const char* key, float& out,
                         const std::string& where, bool required) {
    auto it = obj.find(key);
    if (it == obj.end()) return required ? fail(where, fmt::format("'{}' is missing", key)) : true;
    if (!it->is_number()) return fail(member(where, key), "expected a number");
    double v = it->get<double>();
    // Checked as a double before narrowing: 1e39 would not fit a float, whose largest value is
    // about 3.4e38.
    if (!std::isfinite(v) || std::fabs(v) > 3.0e38)
        return fail(member(where, key), "number out of range");
    out = static_cast<float>(v);
    return true;
}

bool AssetReader::integer(const AssetJson& obj, const char* key, int& out, const std::string& where,
                          bool required) {
    auto it = obj.find(key);
    if (it == obj.end()) return required ? fail(where, fmt::format("'{}' is missing", key)) : true;
    // A number written as 2.0 is parsed as floating point and refused.
    if (!it->is_number_integer()) return fail(member(where, key), "expected an integer");
    auto v = it->get<int64_t>();
    // Compared at 64 bits, so 3000000000 is refused here instead of being changed by the cast to
    // int.
    if (v < INT32_MIN || v > INT32_MAX) return fail(member(where, key), "integer out of range");
    out = static_cast<int>(v);
    return true;
}

bool AssetReader::boolean(const AssetJson& obj, const char* key, bool& out,
                          const std::string& where, bool required) {
    auto it = obj.find(key);
    if (it == obj.end()) return required ? fail(where, fmt::format("'{}' is missing", key)) : true;
    if (!it->is_boolean()) return fail(member(where, key), "expected true or false");
    out = it->get<bool>();
    return true;
}

bool AssetReader::string(const AssetJson& obj, const char* key, std::string& out,
                         const std::string& where, bool required) {
    auto it = obj.find(key);
    if (it == obj.end()) return required ? fail(where, fmt::format("'{}' is missing", key)) : true;
    if (!it->is_string()) return fail(member(where, key), "expected a string");
    out = it->get<std::string>();
    return true;
}

bool AssetReader::array(const AssetJson& obj, const char* key, const AssetJson*& out,
                        const std::string& where, bool required) {
    // Cleared up front, so a caller may reuse one pointer for several lists without an absent one
    // showing the previous array. The result points into `obj` and is valid only while that JSON
    // lives unchanged.
    out = nullptr;
    auto it = obj.find(key);
    if (it == obj.end()) return required ? fail(where, fmt::format("'{}' is missing", key)) : true;
    if (!it->is_array()) return fail(member(where, key), "expected an array");
    out = &*it;
    return true;
}

}  // namespace engine
