// The sequence command language: parsing a sequence text into its commands.
//
//   sequence := [command] { ";" [command] }
//   command  := name [ "(" [arg { "," arg }] ")" ] [ "@" start ] [ "->" message ]
//   start    := seconds ("1.5")  |  message   (the command runs when that message arrives)
//   arg      := bare text (trimmed, no , ) ; " characters)  |  "quoted text" (\" and \\ escapes)
//   message  := bare word (no spaces, ; , ( ) " @ or "->")  |  "quoted text"
//
// Example: Call(HeroPath, TimelineMover.StartIndexPos, 3); WaitFor(go); Delay(1)@2 ->done
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dialogue {

struct SequenceCommand {
    std::string name;
    std::vector<std::string> args;
    double startTime = 0;      ///< seconds after the sequence began (when no start message)
    std::string startMessage;  ///< non-empty: the command runs when this message arrives
    std::string endMessage;    ///< non-empty: sent when the command has finished
    size_t position = 0;       ///< 1-based character position of the command in the text
};

struct SequenceScript {
    std::vector<SequenceCommand> commands;
};

/// A parsed script, or an error naming the character position and what was expected.
struct SequenceParseResult {
    std::optional<SequenceScript> script;
    std::string error;
};

/// Parses a sequence text; an empty or blank text is a script without commands.
SequenceParseResult parseSequence(std::string_view text);

}  // namespace dialogue
