// Glitch: a sprite that disappears or reappears on command through a glitch transition, and
// holds its object's PassiveGlitch off while it is not fully shown.
#pragma once

#include "game/effects/glitch_transition.h"

namespace game {

/// Runs in the physics step. Until `Poyavlenie` is first called it only counts steps (and
/// glitches if the scene set `isActive`); from then on the gone and shown states are applied
/// again every step: while disappearing or gone the object's PassiveGlitch is disabled each
/// step, once shown it is enabled each step. The scatter radius is 0.5 when fully gone and
/// the counter runs 0 to 228.
class Glitch : public GlitchTransition {
public:
    /// Starts the transition: true disappears, false appears.
    void Poyavlenie(bool enabled);

protected:
    float goneRadius() const override { return 0.5f; }
    int counterLength() const override { return 228; }
    void switchTwin(bool on) override;
};

}  // namespace game
