// RomeMove: a room trigger that keeps the room's virtual camera object active while the hero's
// solid collider is inside it.
#pragma once

#include "engine/core/component.h"

namespace game {

class RomeMove : public engine::Component {
public:
    /// The room's virtual camera object.
    engine::Ref<engine::SceneObject> virtualCamera;

    /// Sets the object of `component` active or inactive.
    virtual void ChangeActivation(engine::Component* component, bool activation);

    /// A collider tagged "Player" that is not a trigger activates the room camera on entering.
    void onTriggerEnter(engine::Collider& other) override;
    /// Such a collider leaving deactivates it.
    void onTriggerExit(engine::Collider& other) override;
    void onDisable() override;

protected:
    /// True for the hero's solid collider (tagged "Player", not a trigger).
    static bool isHeroBody(const engine::Collider& other);
};

}  // namespace game
