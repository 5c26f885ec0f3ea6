#include "engine/text/tag_registry.h"

#include <cctype>

#include "engine/core/log.h"

namespace engine {

namespace {

constexpr std::string_view kBuiltinNames[] = {"b",           "i",    "color", "c",    "size",
                                              "line-height", "link", "e2",    "clear"};

bool lowerName(std::string_view name, std::string& out) {
    if (name.empty()) return false;
    out.clear();
    for (char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (!std::isalnum(u) && c != '-' && c != '_') return false;
        out.push_back(static_cast<char>(std::tolower(u)));
    }
    return true;
}

}  // namespace

bool isBuiltinTagName(std::string_view lowerName) {
    for (std::string_view n : kBuiltinNames) {
        if (n == lowerName) return true;
    }
    return false;
}

bool TagRegistry::registerTag(std::string_view name, CustomTag tag) {
    std::string key;
    if (!lowerName(name, key)) {
        Log::error("Rich-text tag '{}' not registered: a tag name is letters, digits, '-' and '_'",
                   name);
        return false;
    }
    if (isBuiltinTagName(key)) {
        Log::error("Rich-text tag '{}' not registered: it is a built-in tag", name);
        return false;
    }
    if (!tag.apply) {
        Log::error("Rich-text tag '{}' not registered: it has no handler", name);
        return false;
    }
    tags_[key] = std::move(tag);
    return true;
}

bool TagRegistry::unregisterTag(std::string_view name) {
    std::string key;
    if (!lowerName(name, key)) return false;
    return tags_.erase(key) > 0;
}

const CustomTag* TagRegistry::find(const std::string& lowerName) const {
    auto it = tags_.find(lowerName);
    return it == tags_.end() ? nullptr : &it->second;
}

}  // namespace engine
