// InputFrameSystem: runs the input update first in every frame, pumping SDL's events into the
// input system when the game owns a window or the SDL event queue.
#pragma once

#include <functional>

#include "engine/core/engine.h"
#include "engine/core/frame_system.h"
#include "engine/input/input_system.h"

namespace engine {

class InputFrameSystem : public FrameSystem {
public:
    /// With `pumpSdlEvents`, each frame drains SDL's event queue into `input`; `onQuit` is
    /// called when the platform asks the application to close (the window's close button).
    InputFrameSystem(Engine& engine, InputSystem& input, bool pumpSdlEvents, std::function<void()> onQuit = {});
    void onInput(Scene& scene) override;

private:
    Engine& engine_;
    InputSystem& input_;
    bool pump_;
    std::function<void()> onQuit_;
};

}  // namespace engine
