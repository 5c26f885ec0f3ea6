// ClapScript: a clap reaction of a layered model — when the scene calls Clapsy while the
// pointer moves fast, the model stops looking at its target, a clap sounds and an animation
// trigger fires; the object's timed event marks the clap as running.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/player/warn_once.h"

namespace engine {
class AnimationController;
class LookAtController;
class SoundSource;
}  // namespace engine

namespace dialogue {
class TimedEvent;
}

namespace game {

class ClapScript : public engine::Component {
public:
    /// Least pointer speed, in screen pixels per second, at which Clapsy claps.
    float speedThreshold = 500;
    /// Animation trigger a clap fires; empty = none (set by NameAnim).
    std::string NameTrigger;
    /// Pointer position of the previous frame (screen pixels from the lower left).
    engine::Vec3 previousMousePosition;
    /// Pointer speed measured in the last frame.
    float mouseSpeed = 0;
    /// The object's own components, taken at start.
    engine::Ref<engine::SoundSource> Clap;
    engine::Ref<engine::AnimationController> Claps;
    engine::Ref<engine::LookAtController> Turn;
    /// Enabled while a clap runs; something else (scene wiring) ends the clap by disabling it.
    engine::Ref<dialogue::TimedEvent> Timed;

    /// One clap attempt: only at mouseSpeed >= speedThreshold with Timed disabled.
    void Clapsy();
    /// Sets the trigger a clap fires.
    void NameAnim(const std::string& trigger);

    /// Takes Timed, the pointer position, Clap, Claps and Turn from its own object.
    void onStart() override;
    /// Measures mouseSpeed over the frame's scaled step.
    void onFrame() override;

private:
    engine::Vec3 pointerPosition();

    WarnOnce missing_, noInput_;
};

}  // namespace game
