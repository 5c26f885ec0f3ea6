/*
 * Sets the defaults of the standing glitch and rolls its self-trigger after each step.
 */
#include "game/effects/passive_glitch.h"

#include "engine/core/random.h"

namespace game {

PassiveGlitch::PassiveGlitch() {
    rgbColor = true;
    interval = 0;  // a copy every step while active
    glitchFrequency = 1;
    glitchMagnitude = 0.001f;
    minRange = 1;
    maxRange = 1;
    appearanceEffect = true;
    speedBlink = 0.03f;
}

void PassiveGlitch::afterStep() {
    const int r = random().range(0, glitchChance);
    if (r == timeMilSec) outEffect = true;
    // With glitchChance 228 the integer division gives 22, so r from 207 to 227 qualifies.
    if (r > glitchChance - glitchChance / 10) outEffect = false;
}

}  // namespace game
