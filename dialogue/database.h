// The dialogue database as loaded from content/dialogue/: actors, variables, quests, texts and
// conversations. Plain read-only records; the runtime keeps the live state elsewhere.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "dialogue/fields.h"
#include "dialogue/local_text.h"
#include "dialogue/quest_state.h"
#include "dialogue/value.h"

namespace dialogue {

struct ActorDef {
    std::string name;
    LocalText displayName;  ///< empty: the name is shown
    bool player = false;    ///< lines of a player actor are the player's responses
    Fields fields;
};

struct VariableDef {
    std::string name;
    ValueType type = ValueType::Text;
    Value value;  ///< the default, of `type`
};

struct QuestEntryDef {
    LocalText text;
    QuestState state = QuestState::Unassigned;
};

struct QuestDef {
    std::string name;
    LocalText title;
    LocalText description;
    QuestState state = QuestState::Unassigned;
    std::vector<QuestEntryDef> entries;  ///< entry n of the Lua and C++ interface is entries[n-1]
    Fields fields;
};

struct EntryDef {
    int id = 0;
    std::string actor;       ///< the speaker's actor name
    std::string conversant;  ///< the listener's actor name
    LocalText text;          ///< the spoken line; empty: the entry shows nothing
    LocalText menuText;      ///< the text of the response button; empty: `text`
    std::string condition;   ///< Lua expression; empty: always true
    std::string script;      ///< Lua statements run when the entry is reached
    std::string sequence;    ///< played while the line is shown
    Fields fields;
    std::vector<int> links;  ///< ids of the entries that may follow, in priority order
};

struct ConversationDef {
    std::string title;
    std::string actor;       ///< usually the player
    std::string conversant;  ///< the other party
    Fields fields;
    std::vector<EntryDef> entries;  ///< the first is where the conversation begins

    /// The entry with this id, or null.
    const EntryDef* entry(int id) const;

    std::unordered_map<int, size_t> indexById;  ///< filled by the loader
};

class Database {
public:
    std::string source;  ///< the file (or name) it was read from
    std::string defaultLanguage = "en";
    std::vector<ActorDef> actors;
    std::vector<VariableDef> variables;
    std::vector<QuestDef> quests;
    std::map<std::string, LocalText, std::less<>> texts;
    std::vector<ConversationDef> conversations;

    const ActorDef* actor(std::string_view name) const;
    const QuestDef* quest(std::string_view name) const;
    const ConversationDef* conversation(std::string_view title) const;
};

/// A loaded database, or an error naming the file, the item and what is wrong.
struct DatabaseResult {
    std::optional<Database> database;
    std::string error;
    bool ok() const { return database.has_value(); }
};

/// Reads a database from a JSON text; `source` names it in errors.
DatabaseResult parseDatabase(std::string_view jsonText, const std::string& source);
/// Reads a database file.
DatabaseResult loadDatabaseFile(const std::string& path);

}  // namespace dialogue
