// A text authored in one or several languages.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace dialogue {

/// A text by language code ("en", "ru"). A text authored as a plain string has one version
/// stored under the empty code, which serves every language.
class LocalText {
public:
    LocalText() = default;
    explicit LocalText(std::string plain) { versions_[""] = std::move(plain); }

    void set(std::string language, std::string text) {
        versions_[std::move(language)] = std::move(text);
    }
    /// The text in `language`; else in `fallback`; else the plain version; else the first
    /// authored one; else "".
    std::string get(std::string_view language, std::string_view fallback) const;
    bool empty() const { return versions_.empty(); }
    const std::map<std::string, std::string, std::less<>>& versions() const { return versions_; }

private:
    std::map<std::string, std::string, std::less<>> versions_;
};

inline std::string LocalText::get(std::string_view language, std::string_view fallback) const {
    for (auto code : {language, fallback, std::string_view()}) {
        auto it = versions_.find(code);
        if (it != versions_.end()) return it->second;
    }
    return versions_.empty() ? std::string() : versions_.begin()->second;
}

}  // namespace dialogue
