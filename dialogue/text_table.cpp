/*
 * Answers text lookups from one map, which `reset` replaces as a whole.
 */
#include "dialogue/text_table.h"

namespace dialogue {

void TextTable::reset(std::map<std::string, LocalText, std::less<>> texts,
                      std::string defaultLanguage) {
    texts_ = std::move(texts);
    defaultLanguage_ = std::move(defaultLanguage);
}

std::string TextTable::lookup(std::string_view key, std::string_view language) const {
    auto it = texts_.find(key);
    // A key with an empty entry also returns itself, although `exists` is true for it.
    if (it == texts_.end() || it->second.empty()) return std::string(key);
    return it->second.get(language, defaultLanguage_);
}

}  // namespace dialogue
