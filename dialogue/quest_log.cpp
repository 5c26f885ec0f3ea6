/*
 * Pairs each quest definition in the database with states that can change during play. A reset
 * copies the authored states; later calls find the quest by name, read or write the copy, and take
 * texts and fields from the definition. The records point into the database, so once it is
 * destroyed the log must not be queried until it has been reset.
 */
#include "dialogue/quest_log.h"

#include <algorithm>

#include "engine/core/log.h"

namespace dialogue {

void QuestLog::reset(const Database* database) {
    database_ = database;
    quests_.clear();
    // With no database the log stays empty and every quest name is unknown.
    if (!database) return;
    // The loop must bind by reference, because the record keeps the address of the definition; a
    // copy would leave it dangling.
    for (auto& q : database->quests) {
        Live live{&q, q.state, {}};
        for (auto& e : q.entries) live.entries.push_back(e.state);
        quests_.push_back(std::move(live));
    }
}

// Linear search. If two quests share a name, the first is the one found.
const QuestLog::Live* QuestLog::find(std::string_view quest) const {
    for (auto& q : quests_)
        if (q.def->name == quest) return &q;
    return nullptr;
}

QuestLog::Live* QuestLog::find(std::string_view quest) {
    // The cast is sound because this overload runs on a non-const log, whose records are writable.
    return const_cast<Live*>(static_cast<const QuestLog*>(this)->find(quest));
}

const QuestLog::Live* QuestLog::findOrWarn(std::string_view quest) const {
    const Live* q = find(quest);
    if (!q) engine::Log::warning("Quest '{}' is not in the dialogue database", quest);
    return q;
}

// Callers subtract one to index only after this check. With three entries, 1 to 3 pass, while 0
// and 4 warn.
bool QuestLog::entryInRange(const Live& q, int entry) const {
    if (entry >= 1 && entry <= static_cast<int>(q.entries.size())) return true;
    engine::Log::warning("Quest '{}' has no entry {} (it has {})", q.def->name, entry,
                         q.entries.size());
    return false;
}

QuestState QuestLog::state(std::string_view quest) const {
    const Live* q = findOrWarn(quest);
    return q ? q->state : QuestState::Unassigned;
}

void QuestLog::setState(std::string_view quest, QuestState state) {
    // The warning lookup gives a read-only pointer, so a second lookup fetches the writable one.
    if (findOrWarn(quest)) find(quest)->state = state;
}

int QuestLog::entryCount(std::string_view quest) const {
    const Live* q = findOrWarn(quest);
    return q ? static_cast<int>(q->entries.size()) : 0;
}

QuestState QuestLog::entryState(std::string_view quest, int entry) const {
    const Live* q = findOrWarn(quest);
    if (!q || !entryInRange(*q, entry)) return QuestState::Unassigned;
    return q->entries[entry - 1];
}

void QuestLog::setEntryState(std::string_view quest, int entry, QuestState state) {
    if (!findOrWarn(quest)) return;
    Live* q = find(quest);
    if (entryInRange(*q, entry)) q->entries[entry - 1] = state;
}

std::string QuestLog::entryText(std::string_view quest, int entry,
                                std::string_view language) const {
    const Live* q = findOrWarn(quest);
    if (!q || !entryInRange(*q, entry)) return {};
    // The range was checked against the live states, which hold one element per authored entry, so
    // it holds for the definition too.
    return q->def->entries[entry - 1].text.get(language, database_->defaultLanguage);
}

std::string QuestLog::title(std::string_view quest, std::string_view language) const {
    const Live* q = findOrWarn(quest);
    if (!q) return {};
    if (q->def->title.empty()) return q->def->name;
    return q->def->title.get(language, database_->defaultLanguage);
}

std::string QuestLog::description(std::string_view quest, std::string_view language) const {
    const Live* q = findOrWarn(quest);
    return q ? q->def->description.get(language, database_->defaultLanguage) : std::string();
}

bool QuestLog::fieldExists(std::string_view quest, std::string_view field) const {
    const Live* q = find(quest);
    return q && q->def->fields.exists(field);
}

Value QuestLog::field(std::string_view quest, std::string_view field) const {
    const Live* q = findOrWarn(quest);
    return q ? q->def->fields.get(field) : Value();
}

int QuestLog::fieldInteger(std::string_view quest, std::string_view name) const {
    return field(quest, name).asInt();
}

std::string QuestLog::fieldText(std::string_view quest, std::string_view name) const {
    return field(quest, name).asText();
}

std::vector<std::string> QuestLog::questsInState(int states) const {
    std::vector<std::string> names;
    // The test is a bitwise overlap: a mask of 66 (2 | 64) keeps Active and ReturnToNPC quests,
    // and a mask of 0 keeps none.
    for (auto& q : quests_)
        if (static_cast<int>(q.state) & states) names.push_back(q.def->name);
    // std::string's operator< compares bytes as unsigned chars: an ordinal comparison.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace dialogue
