#include "app/world/input_pointer_source.h"

namespace app {

std::vector<engine::PointerSample> InputPointerSource::pointers() const {
    std::vector<engine::PointerSample> out;
    if (engine::Mouse* mouse = input_.mouse()) {
        bool left = mouse->button(engine::MouseButton::Left).isPressed();
        bool right = mouse->button(engine::MouseButton::Right).isPressed();
        out.push_back(
            {-1, mouse->position(), left || right, right && !left ? 1 : 0, ui_.pointerOverUi(-1)});
    }
    if (engine::Touchscreen* touch = input_.touchscreen()) {
        // In the input frame a touch ends it is still reported, released where it ended, so the
        // UI and the colliders see a release (and a click) there; after that it is gone.
        const engine::InputControl* press = touch->findControl("press");
        const bool released = press && press->wasReleasedThisFrame();
        if (touch->primaryPressed() || released)
            out.push_back({0, touch->primaryPosition(), !released, -1, ui_.pointerOverUi(0)});
    }
    return out;
}

}  // namespace app
