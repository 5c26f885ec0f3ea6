// CollisionResolver: an empty marker component.
#pragma once

#include "engine/core/component.h"

namespace game {

/// Marks an object; no behaviour.
class CollisionResolver : public engine::Component {};

}  // namespace game
