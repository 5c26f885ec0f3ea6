#include "game/player/joystick_visibility_controller.h"

#include "engine/core/scene.h"
#include "engine/ui/on_screen_joystick.h"
#include "game/player/move2.h"
#include "game/player/rig_support.h"

namespace game {

void JoystickVisibilityController::findPlayer() {
    playerMove = scene().findFirst<Move2>();
    // Nothing switches joystick mode back off: a scene with these touch controls plays on them.
    if (playerMove) playerMove->joy = true;
}

void JoystickVisibilityController::onStart() {
    if (!joystickRoot) {
        if (auto* stick = scene().findFirst<engine::OnScreenJoystick>())
            joystickRoot = &stick->gameObject();
    }
    findPlayer();
}

void JoystickVisibilityController::onFrame() {
    const bool talking = rig::conversationActive(*this);
    if (!use) {
        use = scene().find(kUseControlName, true);
        if (use) use->setActive(true);
    }
    if (use) use->setActive(!talking);

    if (!playerMove) {
        findPlayer();
    } else if (joystickRoot) {
        if (auto* stick = joystickRoot->getComponent<engine::OnScreenJoystick>()) {
            Values = stick->value();
            playerMove->joyInput = Values;
        } else {
            noJoystick_.warn(
                fmt::format("JoystickVisibilityController on '{}': '{}' has no OnScreenJoystick, "
                            "its value is not copied",
                            gameObject().name(), joystickRoot->name()));
        }
    }

    const bool wanted = playerMove && playerMove->Movement && !talking;
    if (joystickRoot && joystickRoot->activeSelf() != wanted) joystickRoot->setActive(wanted);
}

}  // namespace game
