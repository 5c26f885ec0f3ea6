/*
 * Lends actions from a component's own NewControls set to the dialogue layer, which then knows
 * them by short button names. The static isRegistered flag makes the first enabled instance the
 * holder, and the per-instance didIRegister flag lets only that holder undo the registration
 * later. onCreate has to build the set before onEnable can register anything; without an input
 * system the set stays null and the component remains passive. An instance enabled while another
 * one holds the registration gets its next chance at its own next onEnable.
 */
#include "game/input/demo_input_registration.h"

#include "dialogue/input_layer.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/input/input_system.h"

namespace game {

// Each action string is a "Map/Action" path passed to FindAction as it stands, so it must match
// the names in NewControls. The button strings are repeated by hand in onDisable; a row added or
// renamed here needs the same change there, and the array size here and in the header.
const DemoInputRegistration::Registered DemoInputRegistration::kButtons[11] = {
    {"WASD", "Player/Move"},
    {"Shift", "Player/Shift"},
    {"Fire1", "Player/Fire"},
    {"Submit", "UI/Submit"},
    {"RightClick", "UI/RightClick"},
    {"Cancel", "UI/Cancel"},
    {"f5", "UI/f5"},
    {"f9", "UI/f9"},
    {"H", "UI/HideDialogue"},
    {"Joy", "Player/JoyDetect"},
    {"Mouse", "UI/Point"},
};

bool DemoInputRegistration::isRegistered = false;

// The bool is only a carrier: initialising it runs the lambda once at static initialisation, which
// installs the reset. The reset clears the static flag alone and leaves each instance's
// didIRegister as it was.
const bool DemoInputRegistration::resetRegistered = [] {
    engine::ProcessReset::add([] { isRegistered = false; });
    return true;
}();

void DemoInputRegistration::onCreate() {
    auto* input = services().get<engine::InputSystem>();
    if (!input) {
        engine::Log::error(
            "DemoInputRegistration on '{}': no input system; no button is registered",
            gameObject().name());
        return;
    }
    controls = NewControls::Create(*input);  // disabled until the registration is taken
}

void DemoInputRegistration::onEnable() {
    // Without a set the flag must stay clear, otherwise an instance with nothing to offer would
    // keep the others from registering.
    if (isRegistered || !controls) return;
    isRegistered = true;
    didIRegister = true;
    controls->Enable();
    for (const Registered& r : kButtons) {
        // An action that comes back null is skipped, so the remaining buttons are still
        // registered.
        if (engine::InputAction* action = controls->FindAction(r.action, true))
            dialogue::InputLayer::registerButton(r.button, *action, dialogue::Owner(*this));
    }
}

void DemoInputRegistration::onDisable() {
    // A passive instance leaves here, so disabling it can't drop the buttons that the holder
    // registered. Passing this check also proves controls is non-null, because onEnable sets the
    // flag only after testing the set.
    if (!didIRegister) return;
    isRegistered = false;
    didIRegister = false;
    controls->Disable();
    for (const char* name : {"WASD", "Shift", "Fire1", "Submit", "RightClick", "Cancel", "f5", "f9",
                             "H", "Mouse", "Joy"})
        dialogue::InputLayer::unregisterButton(name);
}

// Reads this instance's own set, whether or not it holds the registration, and yields a default
// Vec2 when there is no set. onEnable enables the set only for the holder.
engine::Vec2 DemoInputRegistration::GetMovementButton() {
    if (!controls) return {};
    return controls->Player().Move().readValue<engine::Vec2>();
}

}  // namespace game
