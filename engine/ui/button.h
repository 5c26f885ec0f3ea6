// Button: raises its click event when clicked while interactable.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable {
public:
    Event<> onClick;

    /// Clicks the button as the pointer would (nothing when not interactable).
    void press();
    void onPointerClick(const PointerEvent&) override { press(); }
};

}  // namespace engine
