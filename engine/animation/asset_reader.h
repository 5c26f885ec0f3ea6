// AssetReader: typed reads from the JSON of an animation asset, each failure recorded once as
// "file: where: message" so the error names the asset and the item.
#pragma once

#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

using AssetJson = nlohmann::ordered_json;

/// The result of loading an asset: the asset, or an error naming the file and the item.
template <typename T>
struct AssetLoad {
    std::shared_ptr<T> asset;
    std::string error;
    explicit operator bool() const { return asset != nullptr; }
};

/// Reads a whole file into `out`; false when it cannot be read.
bool readTextFile(const std::string& path, std::string& out);

class AssetReader {
public:
    explicit AssetReader(std::string file) : file_(std::move(file)) {}

    const std::string& file() const { return file_; }
    const std::string& error() const { return error_; }
    bool ok() const { return error_.empty(); }
    /// Records the first failure as "file: where: message"; always returns false.
    bool fail(const std::string& where, const std::string& message);

    /// Parses `text`; a syntax error names the byte position.
    bool parse(const std::string& text, AssetJson& out);
    /// `j` must be an object holding only the listed keys.
    bool object(const AssetJson& j, std::initializer_list<std::string_view> allowed,
                const std::string& where);
    /// Optional members leave `out` unchanged when absent; required ones fail then.
    bool number(const AssetJson& obj, const char* key, float& out, const std::string& where,
                bool required = false);
    bool integer(const AssetJson& obj, const char* key, int& out, const std::string& where,
                 bool required = false);
    bool boolean(const AssetJson& obj, const char* key, bool& out, const std::string& where,
                 bool required = false);
    bool string(const AssetJson& obj, const char* key, std::string& out, const std::string& where,
                bool required = false);
    /// Points `out` at an array member (null when absent and not required).
    bool array(const AssetJson& obj, const char* key, const AssetJson*& out,
               const std::string& where, bool required = false);

private:
    std::string file_;
    std::string error_;
};

}  // namespace engine
