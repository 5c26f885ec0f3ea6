// Quest and quest-entry states, their numeric values and their names in data files.
#pragma once

#include <optional>
#include <string_view>

namespace dialogue {

/// The states are bit values so that a query can ask for several at once.
enum class QuestState : int {
    Unassigned = 1,
    Active = 2,
    Success = 4,
    Failure = 8,
    Abandoned = 16,
    Grantable = 32,
    ReturnToNPC = 64,
};

/// The name used in database files and Lua: "unassigned", "active", "success", "failure",
/// "abandoned", "grantable", "returnToNPC".
const char* questStateName(QuestState state);
/// The state of that exact name; none for anything else.
std::optional<QuestState> questStateFromName(std::string_view name);
/// The state of that exact numeric value (1, 2, 4, ... 64); none for anything else.
std::optional<QuestState> questStateFromValue(int value);

}  // namespace dialogue
