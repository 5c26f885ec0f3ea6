// The rich-text tag parser: tagged UTF-8 text in, styled characters out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/text_style.h"

namespace engine {

class TagRegistry;

/// One character to show, with the style the tags before it set.
struct StyledCharacter {
    char32_t character = 0;
    /// Position in the parsed text counted in code points, tags included.
    int index = 0;
    TextStyle style;
};

/// The parse result: the characters to lay out (line breaks included) and the texts the
/// styles' event and link indices refer to.
struct ParsedText {
    std::vector<StyledCharacter> characters;
    std::vector<std::string> eventTexts;
    std::vector<std::string> linkIds;

    /// Index of an event text, added on first use.
    int eventIndex(std::string_view text);
    /// Index of a link id, added on first use.
    int linkIndex(std::string_view id);
    /// The characters as UTF-8, for logs and tests.
    std::string visibleText() const;
};

/// Parses the tags of a text. Built-in tags:
///   <b> </b>, <i> </i>                  bold, italic
///   <color=C> </color>                  colour by name or "#RRGGBB[AA]" / "#RGB[A]"
///   <c=C> [</c>]                        the same; the closing tag is optional
///   <size=N> </size>                    N pixels, "N%" of the base size, "+N"/"-N" from it
///   <line-height=N> </line-height>      N pixels, or "N%" of the size where the tag stands
///   <link=ID> </link>                   a link with an id (see LinkBox)
///   <e2=TEXT> </e2>                     every character inside raises an event with TEXT
///   <clear>                             resets colour, size, line height, bold and italic
/// Names are case-insensitive. A closing tag closes the innermost open tag of its name, so
/// tags may cross. Unknown tags, bad values, closing tags without an opening one and paired
/// tags never closed are kept as plain text, never dropped.
ParsedText parseRichText(std::string_view text, const TextStyle& base,
                         const TagRegistry* custom = nullptr);

}  // namespace engine
