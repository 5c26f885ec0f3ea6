// NPCSimpleAI: lets scene data start or stop one NPC patrol by its speed.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

class NPCMover;

class NPCSimpleAI : public engine::Component {
public:
    /// The patrol CanMove adjusts, set in scene data.
    engine::Ref<NPCMover> path;

    /// The patrol's MovementSpeed becomes 1 when `kek`, 0 otherwise; without `path` nothing
    /// changes (a warning says so).
    void CanMove(bool kek);
};

}  // namespace game
