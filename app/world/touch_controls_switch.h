// Shows a scene's on-screen touch controls once the machine has a touchscreen: the object named
// "Touch Controls" is authored inactive, and it is switched on (once per scene) when the input
// system first has a touchscreen, as on a phone. Without one the hero keeps its keyboard,
// mouse and gamepad controls (the touch controls put the hero's controller in joystick mode).
#pragma once

#include "engine/core/frame_system.h"
#include "engine/input/input_system.h"

namespace app {

class TouchControlsSwitch : public engine::FrameSystem {
public:
    /// The scene object the switch looks for.
    static constexpr const char* kObjectName = "Touch Controls";

    explicit TouchControlsSwitch(const engine::InputSystem& input) : input_(input) {}
    /// After the input update: activates the touch controls when a touchscreen is there.
    void onInput(engine::Scene& scene) override;
    void onSceneCreated(engine::Scene&) override { shown_ = false; }

private:
    const engine::InputSystem& input_;
    bool shown_ = false;
};

}  // namespace app
