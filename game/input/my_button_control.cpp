/*
 * Turns a key press, and optionally a named action, into a scene event. Each onEnable builds fresh
 * input actions from the current key and actionName, so a change to either field takes effect at
 * the next enabling. The key path flips the toggle and fires the event, while the named action
 * only fires the event. Both actions are owned here and released on disable and on destroy,
 * because their handlers capture this component by raw pointer.
 */
#include "game/input/my_button_control.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/input/action.h"
#include "engine/input/input_system.h"
#include "engine/ui/toggle.h"

namespace game {

void MyButtonControl::onEnable() {
    auto* input = services().get<engine::InputSystem>();
    if (!input) {
        engine::Log::error("MyButtonControl on '{}': no input system; the shortcut does nothing",
                           gameObject().name());
        return;
    }
    // Drops the actions of an earlier enabling first, so enabling twice in a row doesn't leave two
    // sets of handlers.
    releaseActions();
    // The key's name is appended to the keyboard prefix: if keyName gives "j", the path is
    // "<Keyboard>/j".
    const std::string path = fmt::format("<Keyboard>/{0}", engine::keyName(key));
    keyAction = std::make_unique<engine::InputAction>(*input, "", engine::ActionType::Value, path);
    keyAction->performed.add([this](const engine::CallbackContext&) { HandleKeyPress(); });
    // An empty name means no second action; buttonAction then stays null and namedAction() reports
    // that.
    if (!actionName.empty()) {
        buttonAction =
            std::make_unique<engine::InputAction>(*input, actionName, engine::ActionType::Button);
        buttonAction->performed.add(
            [this](const engine::CallbackContext&) { HandleActionPress(); });
        buttonAction->enable();
    }
    // Enabled last, after its handler is attached and the optional action is set up.
    keyAction->enable();
}

void MyButtonControl::onDisable() {
    releaseActions();
}

void MyButtonControl::onDestroy() {
    releaseActions();
}

// Safe to repeat: the pointers are null after the first call, so the release in onDestroy that
// follows one in onDisable does nothing. Each action is disabled while it still exists, then
// destroyed.
void MyButtonControl::releaseActions() {
    if (keyAction) keyAction->disable();
    if (buttonAction) buttonAction->disable();
    keyAction.reset();
    buttonAction.reset();
}

void MyButtonControl::HandleKeyPress() {
    // The toggle changes before the event fires, so a listener that reads it sees the new state.
    // With no toggle set, the event still fires.
    if (engine::Toggle* t = toggle.get()) t->setIsOn(!t->isOn());
    onKeyOrButtonPress.invoke();
}

void MyButtonControl::HandleActionPress() {
    // Leaves the toggle alone; only the key path and TriggerActionManually flip it.
    onKeyOrButtonPress.invoke();
}

void MyButtonControl::TriggerActionManually() {
    HandleKeyPress();
}

}  // namespace game
