// The facing rule of light-zone shadow copies: which way a shadow's animation faces, from the
// character's facing and where the light stands relative to the character.
#pragma once

#include <optional>

#include "engine/core/math.h"

namespace engine {
class Transform;
}

namespace game::shadow_facing {

/// m - 2 (m.m) m, of length 1 (zero when its length is at most 0.00001): m's direction while
/// |m| < 1/sqrt(2), the reverse beyond, so a facing vector of length 1 gives -m.
engine::Vec2 reflected(engine::Vec2 m);

/// v turned 45 degrees counter-clockwise, worked in double precision and stored as single.
engine::Vec2 turned45(engine::Vec2 v);

/// The zone's position in the character's local space, of length 1 over all three components
/// (zero when that length is at most 0.00001); its x and y.
engine::Vec2 lightDirection(const engine::Transform& character, engine::Vec3 zonePosition);

/// The shadow's "moveX" and "moveY" for facing `m` with the light in direction `d`; nothing
/// when no row of the rule holds (the copy keeps what it had).
std::optional<engine::Vec2> shadowFacing(engine::Vec2 m, engine::Vec2 d);

}  // namespace game::shadow_facing
