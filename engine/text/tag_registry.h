// Custom rich-text tags that code registers beside the built-in ones.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/text/text_style.h"

namespace engine {

struct ParsedText;

/// What a custom tag's handler sees: its value and the style it may change.
struct TagContext {
    /// The text after '=' (quotes removed), empty when the tag has none.
    std::string_view value;
    /// The style in effect; changes apply to the characters after the tag.
    TextStyle& style;
    /// The text's base style, as "<clear>" restores it.
    const TextStyle& base;
    /// The text being parsed, for eventIndex and linkIndex.
    ParsedText& text;
};

/// A tag added by code. Its handler runs once per parse where the tag stands; it may change
/// the style and register event texts or link ids, and may not keep the context.
struct CustomTag {
    /// A paired tag is closed by "</name>" (the fields it changed are restored there) and an
    /// unclosed one is drawn as text; a single tag changes the style until something else does.
    bool paired = true;
    /// Returns false when the value is not acceptable: the tag (and its closing tag) is then
    /// drawn as text.
    std::function<bool(TagContext&)> apply;
};

/// Custom tags by name; names are letters, digits, '-' and '_', matched case-insensitively.
class TagRegistry {
public:
    /// Adds or replaces a tag; false (logged) for a bad name or the name of a built-in tag.
    bool registerTag(std::string_view name, CustomTag tag);
    /// Removes a tag; false when there was none.
    bool unregisterTag(std::string_view name);
    /// The tag under a lower-case name, or null.
    const CustomTag* find(const std::string& lowerName) const;
    bool empty() const { return tags_.empty(); }

private:
    std::map<std::string, CustomTag, std::less<>> tags_;
};

/// Whether a lower-case name is one of the parser's own tags.
bool isBuiltinTagName(std::string_view lowerName);

}  // namespace engine
