/*
 * Drives the global time scale and automatic button presses from two inputs, a held key and a
 * toggle. Each step the key block writes the scale first, then the toggle block may override it,
 * so their order matters. Both blocks share one timer and press through the same helper.
 */
#include "game/ui/time_controller.h"

#include "dialogue/runtime.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/core/time.h"
#include "engine/input/action.h"
#include "engine/input/input_system.h"
#include "engine/ui/button.h"

namespace game {

namespace {
/// Game seconds between presses while the key is held, and while the toggle is on.
constexpr float kKeyPressInterval = 0.32f;
constexpr float kTogglePressInterval = 0.3f;
}  // namespace

void TimeController::onCreate() {
    auto* input = services().get<engine::InputSystem>();
    if (!input) {
        engine::Log::warning("TimeController \"{}\": no input system, the skip key is off", name());
        return;
    }
    controlAction = std::make_unique<engine::InputAction>(
        *input, "TimeControllerSkip", engine::ActionType::Value, "<Keyboard>/leftCtrl");
    controlAction->enable();
}

void TimeController::onDisable() {
    if (controlAction) controlAction->disable();
}

void TimeController::onDestroy() {
    controlAction.reset();
}

// Without a dialogue runtime this counts as no conversation, so skipping then means acceleration.
bool TimeController::conversationActive() const {
    auto* runtime = services().get<dialogue::Runtime>();
    return runtime && runtime->isConversationActive();
}

bool TimeController::pressSkip() {
    engine::Button* skip = Skip.get();
    if (!skip || !skip->isActiveAndEnabled()) return false;
    skip->onClick.invoke();
    return true;
}

void TimeController::onStep() {
    const float step = time().deltaTime;
    if (controlAction && controlAction->readValue<float>() > 0) {
        timer += step;
        time().timeScale = conversationActive() ? normalTimeScale : acceleratedTimeScale;
        // The timer resets only after a press that happened, so an unavailable button is tried
        // again on the next step. With steps of 0.1 the press comes on the fourth, at 0.4, since
        // 0.3 is below 0.32.
        if (timer >= kKeyPressInterval && pressSkip()) timer = 0;
    } else {
        time().timeScale = normalTimeScale;
    }
    if (SkipButt) {
        timer += step;
        // Inside a conversation the scale is left alone, as the key block has already set it to
        // normal in this step.
        if (!conversationActive())
            time().timeScale = acceleratedTimeScale;
        else if (timer >= kTogglePressInterval && pressSkip())
            timer = 0;
    }
}

void TimeController::ToggleTime(bool On) {
    // The scale changes at once even during a conversation; the next onStep then sets it back to
    // normal there.
    time().timeScale = On ? acceleratedTimeScale : normalTimeScale;
    SkipButt = On;
    engine::Log::info(On ? "SkipModeOn" : "SkipModeOff");
}

}  // namespace game
