/*
 * Measures the pointer's speed every frame and, when Clapsy is called at sufficient speed, plays a
 * sound, fires an animation trigger and starts a timer. The TimedEvent's enabled state doubles as
 * a lock: while it is on, further claps are refused. This class switches the event on and the
 * look-at controller off, but does not itself reverse either.
 */
#include "game/effects/clap_script.h"

#include <fmt/format.h>

#include "dialogue/timed_event.h"
#include "engine/animation/animation_controller.h"
#include "engine/audio/sound_source.h"
#include "engine/core/scene_object.h"
#include "engine/core/services.h"
#include "engine/input/input_system.h"
#include "engine/layered/look_at_controller.h"

namespace game {

void ClapScript::onStart() {
    engine::SceneObject& self = gameObject();
    Timed = self.getComponent<dialogue::TimedEvent>();
    // Taken here so the first frame does not measure a jump from (0, 0).
    previousMousePosition = pointerPosition();
    Clap = self.getComponent<engine::SoundSource>();
    Claps = self.getComponent<engine::AnimationController>();
    Turn = self.getComponent<engine::LookAtController>();
    std::string absent;
    auto note = [&absent](bool present, const char* what) {
        if (!present) absent += absent.empty() ? what : std::string(", ") + what;
    };
    // Collects the missing names into one warning, for example "SoundSource, LookAtController".
    note(Timed.get(), "TimedEvent");
    note(Clap.get(), "SoundSource");
    note(Claps.get(), "AnimationController");
    note(Turn.get(), "LookAtController");
    if (!absent.empty())
        missing_.warn(fmt::format("ClapScript on '{}' has no {} on its object; {}", self.name(),
                                  absent,
                                  Timed ? "a clap skips what is missing" : "Clapsy does nothing"));
}

engine::Vec3 ClapScript::pointerPosition() {
    auto* input = services().get<engine::InputSystem>();
    if (!input) {
        noInput_.warn(fmt::format("ClapScript on '{}': no input system; the pointer reads (0, 0)",
                                  gameObject().name()));
        return {};
    }
    engine::Vec2 p = input->legacy().mousePosition();
    return {p.x, p.y, 0};
}

void ClapScript::onFrame() {
    // A move of 30 units in a 0.02 s frame gives a speed of 1500.
    engine::Vec3 position = pointerPosition();
    float step = time().deltaTime;
    // A frame of no time (paused) measures no speed, rather than an infinite or NaN one.
    mouseSpeed = step > 0 ? engine::distance(position, previousMousePosition) / step : 0.0f;
    previousMousePosition = position;
}

void ClapScript::Clapsy() {
    dialogue::TimedEvent* timed = Timed.get();
    // The negated comparison also refuses a NaN speed, which a plain less-than test would let
    // through. A speed equal to the threshold counts.
    if (!timed || !(mouseSpeed >= speedThreshold) || timed->enabled()) return;
    timed->setEnabled(true);
    timed->startTimer(1);
    if (auto* turn = Turn.get()) turn->setEnabled(false);
    if (auto* clap = Clap.get()) clap->play();
    if (auto* claps = Claps.get(); claps && !NameTrigger.empty()) claps->setTrigger(NameTrigger);
}

// Applies from the next accepted clap; an empty name leaves the animation out while the sound
// still plays.
void ClapScript::NameAnim(const std::string& trigger) {
    NameTrigger = trigger;
}

}  // namespace game
