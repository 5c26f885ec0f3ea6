// NpcVisibleFix: a zone that hides the sprite of whatever is inside it.
#pragma once

#include "engine/core/component.h"

namespace game {

/// Any collider: entry disables the sprite renderer of the collider's object, exit enables it
/// again; an object without one is ignored.
class NpcVisibleFix : public engine::Component {
public:
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
};

}  // namespace game
