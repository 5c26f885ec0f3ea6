// PointerEventForwarder: turns a UI object's pointer enter, exit, down, up and click into scene
// events.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {

class PointerEventForwarder : public Component {
public:
    Event<> onEnter;
    Event<> onExit;
    /// A press that landed on this object (or below it, with nothing nearer handling it).
    Event<> onDown;
    /// The release of a press that landed here, wherever the pointer is by then.
    Event<> onUp;
    Event<> onClick;

    bool handlesPointer() const override { return true; }
    void onPointerEnter(const PointerEvent&) override { onEnter.invoke(); }
    void onPointerExit(const PointerEvent&) override { onExit.invoke(); }
    void onPointerDown(const PointerEvent&) override { onDown.invoke(); }
    void onPointerUp(const PointerEvent&) override { onUp.invoke(); }
    void onPointerClick(const PointerEvent&) override { onClick.invoke(); }
};

}  // namespace engine
