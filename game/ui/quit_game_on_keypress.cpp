/*
 * Polls the key each frame and hands a press to the platform; without an input system or a
 * platform, nothing happens.
 */
#include "game/ui/quit_game_on_keypress.h"

#include "engine/core/services.h"
#include "engine/input/input_system.h"
#include "engine/input/legacy_input.h"
#include "engine/scene/platform.h"

namespace game {

void QuitGameOnKeypress::onFrame() {
    auto* input = services().get<engine::InputSystem>();
    if (!input || !input->legacy().getKeyDown(key)) return;
    if (auto* platform = services().get<engine::Platform>()) platform->quit();
}

}  // namespace game
