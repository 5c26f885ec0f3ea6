// MyButtonControl: a keyboard shortcut (J unless the scene sets another) that flips a UI toggle
// and fires a scene event.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/input/key.h"

namespace engine {
class InputAction;
class Toggle;
}  // namespace engine

namespace game {

class MyButtonControl : public engine::Component {
public:
    /// The shortcut key.
    engine::Key key = engine::Key::J;
    /// Name of a button action that also fires the event (it has no binding of its own).
    std::string actionName;
    /// Fired on every shortcut press.
    engine::Event<> onKeyOrButtonPress;
    /// Flipped on every shortcut key press when set.
    engine::Ref<engine::Toggle> toggle;

    /// Does what a key press does: flips the toggle (if set), then fires the event.
    void TriggerActionManually();

    /// Makes and enables a fresh shortcut action (and the named action when a name is set).
    void onEnable() override;
    /// Disables and releases both actions, so no handler of theirs outlives the enabling.
    void onDisable() override;
    void onDestroy() override;

    /// The shortcut action of the current enabling, or null while disabled.
    engine::InputAction* shortcutAction() const { return keyAction.get(); }
    /// The named action of the current enabling, or null.
    engine::InputAction* namedAction() const { return buttonAction.get(); }

private:
    void HandleKeyPress();
    void HandleActionPress();
    void releaseActions();

    std::unique_ptr<engine::InputAction> keyAction;
    std::unique_ptr<engine::InputAction> buttonAction;
};

}  // namespace game
