/*
 * Moves a light's intensity from one end of a swing to the other each frame and swaps the ends
 * once the swing's time has passed.
 */
#include "game/effects/light_blink.h"

#include "engine/core/math.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/render/light_2d.h"

namespace game {

void LightBlink::onStart() {
    light = getComponent<engine::Light2D>();
    currentIntensity = maxIntensity;
    targetIntensity = minIntensity;
    startTime = static_cast<float>(time().time);
}

void LightBlink::onFrame() {
    engine::Light2D* lamp = light.get();
    if (!lamp) return;
    const float now = static_cast<float>(time().time);
    if (now - startTime >= blinkingSpeed) {
        // Restarting at the current time drops any overshoot, so a swing ends on a frame and may
        // last slightly longer than blinkingSpeed.
        startTime = now;
        const float oldTarget = targetIntensity;
        currentIntensity = oldTarget;
        targetIntensity = oldTarget == minIntensity ? maxIntensity : minIntensity;
    }
    // A swing of no length has no way through: it stays at its start (0 / 0 would be NaN).
    const float through = blinkingSpeed > 0 ? engine::clamp01((now - startTime) / blinkingSpeed) : 0.0f;
    // With the defaults, 0.25 seconds into the first swing gives 22 + (1 - 22) x 0.25 = 16.75.
    lamp->intensity = currentIntensity + (targetIntensity - currentIntensity) * through;
}

}  // namespace game
