// GravityFix: a zone that pushes the hero's body with a constant force while the hero's sensor
// stays inside it, and once more when the sensor leaves.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace game {

class GravityFix : public engine::Component {
public:
    /// Strength of the push along +y.
    float scale = 0;

    void onStart() override;
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    /// The force pushed with: (0, `scale`) from the first frame on, (0, 0) before.
    engine::Vec2 force() const { return Scaled; }

private:
    /// Adds the force to the body on the collider's object when it is the hero's sensor.
    void push(engine::Collider& other) const;
    engine::Vec2 Scaled;
};

}  // namespace game
