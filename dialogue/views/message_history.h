// The text-message view's stored history: the messages shown and where the conversation goes on.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/field_codecs.h"

namespace dialogue {

/// One message as shown.
struct StoredMessage {
    int entry = 0;
    std::string actor;        ///< database actor name
    std::string speakerName;  ///< as it was shown
    std::string text;
    bool player = false;
};

/// A conversation's history: its messages and the entry whose links it resumes from.
struct MessageHistory {
    int version = 1;
    std::string conversation;
    int resumeAfterEntry = -1;  ///< -1: from the beginning
    std::vector<StoredMessage> messages;
};

/// The history as the text kept in its dialogue variable (JSON through the record serializer).
std::string historyToText(const MessageHistory& history);
/// Reads a history back. It is data only: nothing in it is run. Nothing (with `error` naming
/// `source`) for text that is not a history of this version.
std::optional<MessageHistory> historyFromText(std::string_view text, const std::string& source,
                                              std::string& error);

}  // namespace dialogue

template <>
struct engine::RecordSchema<dialogue::StoredMessage> {
    static auto fields() {
        using M = dialogue::StoredMessage;
        return std::make_tuple(recordField("entry", &M::entry), recordField("actor", &M::actor),
                               recordField("speakerName", &M::speakerName),
                               recordField("text", &M::text), recordField("player", &M::player));
    }
};

template <>
struct engine::RecordSchema<dialogue::MessageHistory> {
    static auto fields() {
        using H = dialogue::MessageHistory;
        return std::make_tuple(recordField("version", &H::version),
                               recordField("conversation", &H::conversation),
                               recordField("resumeAfterEntry", &H::resumeAfterEntry),
                               recordField("messages", &H::messages));
    }
};
