// TimeController: skip mode. Left Control held, or the skip toggle on, runs the game faster
// outside conversations and presses the dialogue's continue button at fixed intervals inside
// them.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/input/action.h"

namespace engine {
class Button;
class ComponentRegistry;
}  // namespace engine

namespace game {

void registerSettingsTypes(engine::ComponentRegistry& registry);

/// Writes the global time scale in every physics step (the game-speed slider only sets
/// `normalTimeScale`; the new scale follows in the next step). The key action is made and
/// enabled once, on creation, and disabled with the component: after a disable and enable the
/// key is dead while the toggle still works.
class TimeController : public engine::Component {
public:
    /// Time scale in skip mode while no conversation is active.
    float acceleratedTimeScale = 2;
    /// Time scale otherwise; the game-speed setting writes the game speed (1 to 2) here.
    float normalTimeScale = 1;

    /// The skip toggle's target: on runs at the accelerated scale at once.
    void ToggleTime(bool On);

    /// True while skip mode is switched on by the toggle.
    bool skipModeOn() const { return SkipButt; }
    /// Game seconds since the last automatic press.
    float skipTimer() const { return timer; }

    void onCreate() override;
    void onDisable() override;
    void onDestroy() override;
    /// The key block, then the toggle block.
    void onStep() override;

private:
    friend void registerSettingsTypes(engine::ComponentRegistry& registry);

    bool conversationActive() const;
    /// Invokes the continue button's click event when it is active and enabled (interactable
    /// or not); true when it did.
    bool pressSkip();

    bool SkipButt = false;
    engine::Ref<engine::Button> Skip;
    float timer = 0;
    std::unique_ptr<engine::InputAction> controlAction;
};

}  // namespace game
