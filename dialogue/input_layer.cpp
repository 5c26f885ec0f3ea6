/*
 * Keeps one process-wide state behind static methods that register actions by name and answer
 * input queries. Queries find the input system through `inputSystem` and named buttons through
 * `action`, then read the current frame's state. Components are meant to ask `isButtonDown`, which
 * applies the disabled flag and any installed query before falling back to `buttonDown`.
 */
#include "dialogue/input_layer.h"

#include <map>

#include "engine/core/instance.h"
#include "engine/core/services.h"
#include "engine/input/action.h"
#include "engine/input/input_system.h"

namespace dialogue {
namespace {

struct Registration {
    engine::InputAction* action = nullptr;
    Owner owner;
};

struct LayerState {
    engine::InputSystem* system = nullptr;
    const engine::Services* services = nullptr;
    std::map<std::string, Registration, std::less<>> buttons;
    bool disabled = false;
    InputLayer::ButtonQuery query;

    // Runs once, when `state()` is first called. The reset restores each field by hand, so a new
    // field must be added here or it survives a reset.
    LayerState() {
        engine::ProcessReset::add([this] {
            system = nullptr;
            services = nullptr;
            buttons.clear();
            disabled = false;
            query = nullptr;
        });
    }
};

LayerState& state() {
    static LayerState s;
    return s;
}

}  // namespace

void InputLayer::setInputSystem(engine::InputSystem* system) {
    state().system = system;
}
void InputLayer::attachServices(const engine::Services* services) {
    state().services = services;
}

// The service is looked up on every call, so a system provided after the attachment is still
// found.
engine::InputSystem* InputLayer::inputSystem() {
    LayerState& s = state();
    if (s.system) return s.system;
    return s.services ? s.services->get<engine::InputSystem>() : nullptr;
}

void InputLayer::registerButton(const std::string& name, engine::InputAction& action, Owner owner) {
    state().buttons[name] = Registration{&action, std::move(owner)};
}

void InputLayer::unregisterButton(std::string_view name) {
    auto& buttons = state().buttons;
    if (auto it = buttons.find(name); it != buttons.end()) buttons.erase(it);
}

engine::InputAction* InputLayer::action(std::string_view name) {
    auto& buttons = state().buttons;
    auto it = buttons.find(name);
    // An entry whose owner has ended stays in the map, so the owner is checked before the action
    // pointer is handed out.
    if (it == buttons.end() || !it->second.owner.alive()) return nullptr;
    return it->second.action;
}

bool InputLayer::isRegistered(std::string_view name) {
    return action(name) != nullptr;
}

// Ignores the disabled flag; `isButtonDown` is the variant that honours it.
bool InputLayer::buttonDown(std::string_view name) {
    engine::InputAction* a = action(name);
    return a && a->wasPressedThisFrame();
}

// Also answers while input is disabled, unlike `keyDown` and `touchBegan`.
bool InputLayer::anyKey() {
    engine::InputSystem* system = inputSystem();
    engine::Keyboard* keyboard = system ? system->keyboard() : nullptr;
    return keyboard && keyboard->anyKeyHeld();
}

bool InputLayer::keyDown(engine::Key key) {
    if (key == engine::Key::None || inputDisabled()) return false;
    engine::InputSystem* system = inputSystem();
    engine::Keyboard* keyboard = system ? system->keyboard() : nullptr;
    return keyboard && keyboard->key(key).wasPressedThisFrame();
}

bool InputLayer::touchBegan() {
    if (inputDisabled()) return false;
    engine::InputSystem* system = inputSystem();
    engine::Touchscreen* screen = system ? system->touchscreen() : nullptr;
    return screen && screen->press().wasPressedThisFrame();
}

void InputLayer::setInputDisabled(bool disabled) {
    state().disabled = disabled;
}
bool InputLayer::inputDisabled() {
    return state().disabled;
}

void InputLayer::setButtonQuery(ButtonQuery query) {
    state().query = std::move(query);
}

bool InputLayer::isButtonDown(std::string_view name) {
    // Comes first, so an installed query is not even called while input is disabled. A query may
    // call `buttonDown` for the default answer, but calling `isButtonDown` would lead back into
    // itself.
    if (inputDisabled()) return false;
    // Copied so that a query replacing itself mid-call stays alive until it returns.
    if (ButtonQuery query = state().query) return query(name);
    return buttonDown(name);
}

}  // namespace dialogue
