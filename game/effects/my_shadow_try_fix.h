// MyShadowTryFix: the light zone whose wall shadow sits at the tip of the floor shadow and whose
// copies face by the facing rule of the light's direction.
#pragma once

#include "game/effects/shadow_zone.h"

namespace game {

/// Both copies play their own current state at the character's normalised time, so each
/// copy's own state machine picks the state from the turned facing while the frame follows the
/// character. The blob keeps the last update's colour and order after the exit.
class MyShadowTryFix : public ShadowZone {
public:
    /// How far the wall shadow slides from the floor shadow's tip toward the character's
    /// height, scaled by the distance.
    float wallShadowOffset = 0.5f;
    /// Added to the wall shadow's x.
    float wallShadowXOffset = 0;
    /// Added to the wall shadow's y.
    float wallShadowYOffset = -0.2f;

    void ReflexWall(engine::Collider& character, engine::SceneObject& wall) override;

protected:
    void animateCopy(engine::SceneObject& character, engine::AnimationController& copy) override;
};

}  // namespace game
