/*
 * Arms the shared transition in the requested direction and switches the object's PassiveGlitch,
 * if it has one.
 */
#include "game/effects/glitch.h"

#include "engine/core/scene_object.h"
#include "game/effects/passive_glitch.h"

namespace game {

void Glitch::Poyavlenie(bool enabled) {
    appearanceEffect = true;
    outEffect = enabled;
}

void Glitch::switchTwin(bool on) {
    if (auto* twin = getComponent<PassiveGlitch>()) twin->setEnabled(on);
}

}  // namespace game
