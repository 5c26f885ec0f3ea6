/*
 * Halts or resumes a patrol by writing its mover's speed; _moving and the target index stay as
 * they are, so the walk continues toward the same point.
 */
#include "game/world/npc_simple_ai.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "game/world/npc_mover.h"

namespace game {

void NPCSimpleAI::CanMove(bool kek) {
    auto* mover = path.get();
    if (!mover) {
        engine::Log::warning("NPCSimpleAI on '{}': no path set; CanMove changes nothing",
                             gameObject().name());
        return;
    }
    mover->MovementSpeed = kek ? 1.0f : 0.0f;
}

}  // namespace game
