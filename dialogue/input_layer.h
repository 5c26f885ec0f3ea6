// The dialogue layer's input: actions registered by button name (shared by the whole process),
// button-down and any-key queries, the input-disabled flag and the replaceable button query.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "dialogue/owner.h"
#include "engine/input/key.h"

namespace engine {
class InputAction;
class InputSystem;
class Services;
}  // namespace engine

namespace dialogue {

/// Process-wide and main-thread only; every piece of it is cleared by engine::ProcessReset.
/// The layer never owns an action: whoever registers one keeps it alive until it unregisters the
/// name, or passes an Owner whose end makes the name answer as unregistered.
class InputLayer {
public:
    /// The input system whose keyboard and devices the queries read; null falls back to the
    /// `InputSystem` service of the attached services.
    static void setInputSystem(engine::InputSystem* system);
    /// Services to find the input system in (the engine's, attached by EngineLink); null: none.
    /// They must outlive the attachment.
    static void attachServices(const engine::Services* services);
    /// The input system in use: the one set, else the attached services' one, else null.
    static engine::InputSystem* inputSystem();

    // Button registry -------------------------------------------------------------------------
    /// Afterwards `name` stands for `action`; an earlier action of the same name is replaced.
    static void registerButton(const std::string& name, engine::InputAction& action,
                               Owner owner = {});
    /// Removes the name; a name that is not registered is left alone, silently.
    static void unregisterButton(std::string_view name);
    /// Whether the name is registered (and its owner, if any, still alive).
    static bool isRegistered(std::string_view name);
    /// The action registered under the name, or null.
    static engine::InputAction* action(std::string_view name);

    // Queries ---------------------------------------------------------------------------------
    /// The layer's own query: a button or key control of the registered action went down in this
    /// input frame. False for a name nothing registered (nothing is logged).
    static bool buttonDown(std::string_view name);
    /// True while any key of the current keyboard is held; false without a keyboard.
    static bool anyKey();
    /// The key went down in this input frame on the current keyboard, while input is allowed.
    /// False for Key::None and without a keyboard.
    static bool keyDown(engine::Key key);
    /// A touch began in this input frame on the current touchscreen, while input is allowed.
    static bool touchBegan();

    // Input-disabled flag and the replaceable query -------------------------------------------
    /// While set, the layer's components take no input (keyDown and isButtonDown answer false).
    static void setInputDisabled(bool disabled);
    static bool inputDisabled();
    /// Whether input is allowed (the flag is clear).
    static bool inputAllowed() { return !inputDisabled(); }

    using ButtonQuery = std::function<bool(std::string_view name)>;
    /// Redirects the button query the layer's components use; an empty function restores the
    /// default, which is `buttonDown`.
    static void setButtonQuery(ButtonQuery query);
    /// The replaceable button-down query: false while input is disabled, else the installed
    /// query's answer (by default `buttonDown`).
    static bool isButtonDown(std::string_view name);
};

}  // namespace dialogue
