// PickableItem: an empty marker component.
#pragma once

#include "engine/core/component.h"

namespace game {

/// Marks an object; no behaviour.
class PickableItem : public engine::Component {};

}  // namespace game
