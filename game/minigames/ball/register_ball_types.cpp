/*
 * Adds the ball component under its text name, with the starting speed as its one registered
 * field.
 */
#include "game/minigames/ball/register_ball_types.h"

#include "engine/core/component_registry.h"
#include "engine/scene/field_codecs.h"
#include "game/minigames/ball/cirkle.h"

namespace game {

void registerBallTypes(engine::ComponentRegistry& registry) {
    registry.add<Cirkle>("Cirkle").field("speed", &Cirkle::speed);
}

}  // namespace game
