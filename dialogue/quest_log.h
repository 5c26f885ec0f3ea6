// The live quest states: each quest's state and its entries' states, over the database's quests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dialogue/database.h"
#include "dialogue/quest_state.h"

namespace dialogue {

/// Quests by exact name. An unknown quest is a warning; reads then give Unassigned, 0 or "".
/// Entries are numbered from 1 to the entry count; a number outside that range is a warning.
class QuestLog {
public:
    /// Replaces every quest with the database's quests in their authored states. The database
    /// must outlive the log (the runtime owns both).
    void reset(const Database* database);

    bool exists(std::string_view quest) const { return find(quest) != nullptr; }
    QuestState state(std::string_view quest) const;
    /// Sets the quest's state; an unknown quest is a warning and changes nothing.
    void setState(std::string_view quest, QuestState state);
    int entryCount(std::string_view quest) const;
    QuestState entryState(std::string_view quest, int entry) const;
    void setEntryState(std::string_view quest, int entry, QuestState state);
    /// The entry's text in `language` (falling back to the database's default language).
    std::string entryText(std::string_view quest, int entry, std::string_view language) const;
    /// The quest's title in `language`; its name when it has none.
    std::string title(std::string_view quest, std::string_view language) const;
    std::string description(std::string_view quest, std::string_view language) const;
    /// Whether the quest has a field of that exact name (an unknown quest has none, silently).
    bool fieldExists(std::string_view quest, std::string_view field) const;
    /// A quest field as an integer; a missing field reads 0.
    int fieldInteger(std::string_view quest, std::string_view field) const;
    /// A quest field as text; a missing field reads "".
    std::string fieldText(std::string_view quest, std::string_view field) const;
    /// A quest field's value; nothing when missing.
    Value field(std::string_view quest, std::string_view field) const;

    /// The names of the quests whose state is one of `states` (a bit mask of QuestState values),
    /// sorted by byte-wise (ordinal) comparison of the names.
    std::vector<std::string> questsInState(int states) const;
    std::vector<std::string> questsInState(QuestState state) const {
        return questsInState(static_cast<int>(state));
    }

private:
    struct Live {
        const QuestDef* def = nullptr;
        QuestState state = QuestState::Unassigned;
        std::vector<QuestState> entries;
    };
    const Live* find(std::string_view quest) const;
    Live* find(std::string_view quest);
    const Live* findOrWarn(std::string_view quest) const;
    bool entryInRange(const Live& q, int entry) const;

    const Database* database_ = nullptr;
    std::vector<Live> quests_;
};

}  // namespace dialogue
