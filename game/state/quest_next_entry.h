// QuestNextEntry: the sleep pass over the active quests' entries and the week counter
// "System.Day".
#pragma once

#include "engine/core/component.h"

namespace dialogue {
class Runtime;
}

namespace game {

class QuestNextEntry : public engine::Component {
public:
    /// Resolves the active quests' entries at the end of a day (entries at location 6 finish,
    /// grantable entries become active).
    void QuestSleepUpdate();
    /// Advances "System.Day": 7 wraps to 1, anything else goes up by one.
    void NextDay();

private:
    dialogue::Runtime* runtime(const char* operation);
};

}  // namespace game
