/*
 * Puts an object back at a stored world position on request.
 */
#include "game/world/reset_to_position.h"

#include "engine/core/scene_object.h"

namespace game {

void ResetToPosition::ResetPosition() {
    transform().setPosition(homePosition);
}

}  // namespace game
