/*
 * Samples the mouse and primary touch as they are at the time of the call; a touch that is not
 * pressed gives no sample.
 */
#include "app/input_pointer_source.h"

namespace app {

std::vector<engine::PointerSample> InputPointerSource::pointers() const {
    std::vector<engine::PointerSample> out;
    if (engine::Mouse* mouse = input_.mouse()) {
        bool left = mouse->button(engine::MouseButton::Left).isPressed();
        bool right = mouse->button(engine::MouseButton::Right).isPressed();
        // Right alone gives button 1; left, both or neither give 0.
        out.push_back(
            {-1, mouse->position(), left || right, right && !left ? 1 : 0, ui_.pointerOverUi(-1)});
    }
    if (engine::Touchscreen* touch = input_.touchscreen(); touch && touch->primaryPressed())
        out.push_back({0, touch->primaryPosition(), true, -1, ui_.pointerOverUi(0)});
    return out;
}

}  // namespace app
