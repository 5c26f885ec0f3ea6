// The per-entry quest field the day pass and the map list share: "Entry_<n> Location".
#pragma once

#include <string>
#include <string_view>

#include "dialogue/quest_log.h"

namespace game {

/// "Entry_3 Location" for entry 3.
inline std::string entryLocationField(int entry) {
    return "Entry_" + std::to_string(entry) + " Location";
}

/// The entry's location as an integer; a missing field reads 0, silently.
inline int entryLocation(const dialogue::QuestLog& quests, std::string_view quest, int entry) {
    return quests.fieldInteger(quest, entryLocationField(entry));
}

}  // namespace game
