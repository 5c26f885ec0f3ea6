/*
 * Moves quests and the calendar on when a day ends, working entirely on the dialogue runtime's
 * quest log and variables. The two operations are independent: QuestSleepUpdate does not read the
 * day, and NextDay does not touch quests.
 */
#include "game/state/quest_next_entry.h"

#include <climits>
#include <string>

#include "dialogue/runtime.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/services.h"
#include "game/state/quest_fields.h"

namespace game {

dialogue::Runtime* QuestNextEntry::runtime(const char* operation) {
    auto* rt = services().get<dialogue::Runtime>();
    if (!rt)
        engine::Log::error("QuestNextEntry.{} on '{}': no dialogue runtime, nothing is done",
                           operation, gameObject().name());
    return rt;
}

void QuestNextEntry::QuestSleepUpdate() {
    dialogue::Runtime* rt = runtime("QuestSleepUpdate");
    if (!rt) return;
    using dialogue::QuestState;
    dialogue::QuestLog& quests = rt->quests();
    for (const std::string& quest : quests.questsInState(QuestState::Active)) {
        // The count is read again before each entry.
        for (int n = 1; n <= quests.entryCount(quest); ++n) {
            // A lambda, so the location field is read only in the cases that ask for it.
            auto atLocationSix = [&] { return entryLocation(quests, quest, n) == 6; };
            switch (quests.entryState(quest, n)) {
                case QuestState::Active:
                    if (atLocationSix()) quests.setEntryState(quest, n, QuestState::Success);
                    break;
                case QuestState::Abandoned:
                    if (atLocationSix()) quests.setEntryState(quest, n, QuestState::Failure);
                    break;
                case QuestState::Grantable:
                    // Each entry takes at most one step per pass: a grantable entry at location 6
                    // becomes active now and can succeed only in the next pass.
                    quests.setEntryState(quest, n, QuestState::Active);
                    break;
                case QuestState::ReturnToNPC:
                    // This completes the whole quest, not the entry. The loop still goes on, so
                    // later entries of the quest are resolved in the same pass.
                    if (atLocationSix()) quests.setState(quest, QuestState::Success);
                    break;
                default:
                    break;
            }
        }
    }
}

void QuestNextEntry::NextDay() {
    dialogue::Runtime* rt = runtime("NextDay");
    if (!rt) return;
    const int day = rt->variables().integer("System.Day");
    // A day already at the largest integer stays there instead of overflowing.
    const int next = day == 7 ? 1 : day == INT_MAX ? INT_MAX : day + 1;
    rt->variables().setInteger("System.Day", next);
    // Logs the day that has just ended, not the new one: going from 7 to 1 prints "7 day".
    engine::Log::info("{} day", day);
}

}  // namespace game
