/*
 * Activates the inactive touch controls, looking for them at most once per scene.
 */
#include "app/world/touch_controls_switch.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace app {

void TouchControlsSwitch::onInput(engine::Scene& scene) {
    if (shown_ || !input_.touchscreen()) return;
    // Latched before the lookup, so a scene without the object isn't searched every frame.
    shown_ = true;
    engine::SceneObject* controls = scene.find(kObjectName, true);
    if (!controls || controls->activeSelf()) return;
    engine::Log::info("A touchscreen is present: showing the scene's touch controls");
    controls->setActive(true);
}

}  // namespace app
