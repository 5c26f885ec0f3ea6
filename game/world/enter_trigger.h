// EnterTrigger: a house entrance that decides, when the hero's sensor leaves it, whether the
// hero went in (closer to the entrance's line than where it entered) or out.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace game {

/// Reacts to the hero's sensor only. Without an object tagged "Player" when it starts, every
/// crossing is ignored.
class EnterTrigger : public engine::Component {
public:
    /// Run when the hero went in.
    engine::Event<> onEnter;
    /// Run when the hero went out.
    engine::Event<> onExit;
    /// The entrance is crossed up or down (true) or left or right (false).
    bool verticalTransition = true;

    void onStart() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    engine::Ref<engine::SceneObject> player;
    engine::Vec3 lastPosition;
};

}  // namespace game
