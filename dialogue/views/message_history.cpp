/*
 * Turns a message history into text and back through the record serializer, then accepts what was
 * read only if its version and conversation name hold up.
 */
#include "dialogue/views/message_history.h"

#include "dialogue/record_serializer.h"

namespace dialogue {

std::string historyToText(const MessageHistory& history) {
    return recordToText(history);
}

std::optional<MessageHistory> historyFromText(std::string_view text, const std::string& source,
                                              std::string& error) {
    std::optional<MessageHistory> history = recordFromText<MessageHistory>(text, &error, source);
    if (!history) return std::nullopt;
    // Checked before the conversation, so a history of version 2 is reported by its version even
    // when it also names no conversation.
    if (history->version != 1) {
        error = source + ": history version " + std::to_string(history->version) +
                " is not one this game reads";
        return std::nullopt;
    }
    if (history->conversation.empty()) {
        error = source + ": the history names no conversation";
        return std::nullopt;
    }
    return history;
}

}  // namespace dialogue
