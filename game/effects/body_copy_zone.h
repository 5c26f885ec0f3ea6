// BodyCopyZone: what the wall mirror and the floor reflection share: one copy object per body
// inside, updated by the zone's Reflex each step and destroyed on exit.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/effects/collider_table.h"

namespace engine {
class SceneObject;
}

namespace game {

/// Sensor colliders and bodies the table does not hold are ignored. A disable changes nothing:
/// a disabled zone still hears its bodies, so their copies stay up to date and go when the
/// bodies leave. A zone destroyed with bodies inside destroys their copies, since no exit will
/// come for them.
class BodyCopyZone : public engine::Component {
public:
    ColliderTable<engine::Ref<engine::SceneObject>> reflexObjects;

    /// The per-step update of the copy of `body`.
    virtual void Reflex(engine::Collider& body, engine::SceneObject& copy) = 0;

    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    void onDestroy() override;
};

}  // namespace game
