/*
 * Translates quest states to names and back, and validates raw numbers, by scanning one shared
 * table. A state added to the enum needs a row here, or its name reads "unknown" and neither
 * reverse lookup finds it.
 */
#include "dialogue/quest_state.h"

#include <array>
#include <utility>

namespace dialogue {
namespace {

constexpr std::array<std::pair<QuestState, const char*>, 7> kNames{{
    {QuestState::Unassigned, "unassigned"},
    {QuestState::Active, "active"},
    {QuestState::Success, "success"},
    {QuestState::Failure, "failure"},
    {QuestState::Abandoned, "abandoned"},
    {QuestState::Grantable, "grantable"},
    {QuestState::ReturnToNPC, "returnToNPC"},
}};

}  // namespace

const char* questStateName(QuestState state) {
    for (auto& [s, name] : kNames)
        if (s == state) return name;
    return "unknown";
}

std::optional<QuestState> questStateFromName(std::string_view name) {
    for (auto& [s, n] : kNames)
        if (name == n) return s;
    return std::nullopt;
}

// Combined masks are refused: 6 (Active | Success) equals no single row.
std::optional<QuestState> questStateFromValue(int value) {
    for (auto& [s, n] : kNames)
        if (static_cast<int>(s) == value) return s;
    return std::nullopt;
}

}  // namespace dialogue
