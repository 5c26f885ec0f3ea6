// DemoInputRegistration: hands eleven actions of its own "New Controls" to the dialogue layer's
// button registry under fixed names while it is enabled; one holder in the process at a time.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/input/new_controls.h"

namespace game {

class DemoInputRegistration : public engine::Component {
public:
    /// The button names in registration order, with the "Map/Action" each stands for.
    struct Registered {
        const char* button;
        const char* action;
    };
    static const Registered kButtons[11];

    /// The current value of its own "Move" action.
    engine::Vec2 GetMovementButton();

    /// Whether some instance holds the registration now (process-wide).
    static bool registrationHeld() { return isRegistered; }
    /// Whether this instance made the registration in force.
    bool holdsRegistration() const { return didIRegister; }
    /// Its own action set (null without an input system).
    NewControls* actionSet() const { return controls.get(); }

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

protected:
    /// Some instance holds the registration; cleared with the process-wide state in tests.
    static bool isRegistered;

private:
    /// Registers the flag's reset with the process-wide reset (tests run it between cases).
    static const bool resetRegistered;

    std::unique_ptr<NewControls> controls;
    bool didIRegister = false;
};

}  // namespace game
