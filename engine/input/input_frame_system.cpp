/*
 * Stamps each input frame with the unscaled time, feeds it SDL's queued events when pumping is on,
 * then runs the action update.
 */
#include "engine/input/input_frame_system.h"

#include <SDL.h>

namespace engine {

InputFrameSystem::InputFrameSystem(Engine& engine, InputSystem& input, bool pumpSdlEvents,
                                   std::function<void()> onQuit)
    : engine_(engine), input_(input), pump_(pumpSdlEvents), onQuit_(std::move(onQuit)) {}

void InputFrameSystem::onInput(Scene&) {
    input_.beginFrame(engine_.time().unscaledTime);
    if (pump_) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            // The quit callback does not consume the event; the input system receives it too.
            if (e.type == SDL_QUIT && onQuit_) onQuit_();
            input_.handleSdlEvent(e);
        }
    }
    input_.update();
}

}  // namespace engine
