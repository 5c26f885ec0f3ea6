// SelectableEnemy: tells the dialogue layer which object the player clicked.
#pragma once

#include "engine/core/component.h"

namespace game {

class SelectableEnemy : public engine::Component {
public:
    /// Sets "Selection" to this object's name, then sends the sequence message "EnemySelected".
    void onPointerUp(const engine::PointerEvent& event) override;
    bool handlesPointer() const override { return true; }
};

}  // namespace game
