// PassiveGlitch: the standing twin of Glitch: at random moments it starts to disappear and,
// soon after, to reappear, leaving a fading copy every physics step meanwhile.
#pragma once

#include "game/effects/glitch_transition.h"

namespace game {

/// Runs in the physics step while enabled (a Glitch on the same object holds it off while its
/// sprite is not fully shown). It starts appearing; at the end of every step the self-trigger
/// draws r in 0..`glitchChance` - 1: r equal to the counter starts a disappearance, and r above
/// `glitchChance` - `glitchChance` / 10 starts an appearance (that test wins when both hold).
/// The glitch sound is stopped at a scatter radius of 0 and of 0.5, whatever `size` is.
class PassiveGlitch : public GlitchTransition {
public:
    PassiveGlitch();

    /// When true the sprite itself is never hidden or shown by the component.
    bool baseSprite = false;
    /// The sprite's uniform scale at rest; half of it is the scatter radius when fully gone.
    float size = 1;
    /// Length of the step counter and range of the random self-trigger.
    int glitchChance = 228;

protected:
    float goneRadius() const override { return size / 2; }
    int counterLength() const override { return glitchChance; }
    bool switchesSprite() const override { return !baseSprite; }
    engine::Vec3 restScale() const override { return {size, size, size}; }
    void afterStep() override;
};

}  // namespace game
