#include "app/input_pointer_source.h"

namespace app {

void InputPointerSource::pollPointers(std::vector<engine::PointerInput>& out) {
    if (engine::Mouse* mouse = input_.mouse()) {
        engine::PointerInput p;
        p.pointerId = -1;
        p.position = mouse->position();
        p.pressed = mouse->button(engine::MouseButton::Left).isPressed();
        out.push_back(p);
    }
    if (engine::Touchscreen* touch = input_.touchscreen(); touch && touch->primaryPressed()) {
        engine::PointerInput p;
        p.pointerId = 0;
        p.position = touch->primaryPosition();
        p.pressed = true;
        out.push_back(p);
    }
}

}  // namespace app
