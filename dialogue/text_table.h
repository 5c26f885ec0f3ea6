// The table of localised texts by key and language.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "dialogue/local_text.h"

namespace dialogue {

/// Localised texts by exact key. A key the table does not hold returns the key itself, so a
/// missing translation still shows something readable.
class TextTable {
public:
    /// Replaces the table's texts.
    void reset(std::map<std::string, LocalText, std::less<>> texts, std::string defaultLanguage);

    bool exists(std::string_view key) const { return texts_.find(key) != texts_.end(); }
    /// The text of `key` in `language`, else in the default language; the key when missing.
    std::string lookup(std::string_view key, std::string_view language) const;

private:
    std::map<std::string, LocalText, std::less<>> texts_;
    std::string defaultLanguage_ = "en";
};

}  // namespace dialogue
