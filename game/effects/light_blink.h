// LightBlink: a 2D light whose intensity swings linearly between two values, one swing per
// `blinkingSpeed` seconds of game time.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Light2D;
}  // namespace engine

namespace game {

/// Runs once per rendered frame on scaled game time, so it holds still while the time scale is
/// 0. A `blinkingSpeed` at or below 0 swaps the ends every frame (each frame shows one end).
class LightBlink : public engine::Component {
public:
    /// The object's own 2D light, taken at start (none: nothing happens).
    engine::Ref<engine::Light2D> light;
    float maxIntensity = 22;
    float minIntensity = 1;
    /// Seconds per swing from one intensity to the other.
    float blinkingSpeed = 1;
    /// Intensity at the start of the current swing.
    float currentIntensity = 0;
    /// Intensity at the end of the current swing.
    float targetIntensity = 0;
    /// Game time at which the current swing began.
    float startTime = 0;

    void onStart() override;
    void onFrame() override;
};

}  // namespace game
