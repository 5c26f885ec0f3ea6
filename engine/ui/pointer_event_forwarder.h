// PointerEventForwarder: turns a UI object's pointer enter, exit and click into scene events.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {

class PointerEventForwarder : public Component {
public:
    Event<> onEnter;
    Event<> onExit;
    Event<> onClick;

    bool handlesPointer() const override { return true; }
    void onPointerEnter(const PointerEvent&) override { onEnter.invoke(); }
    void onPointerExit(const PointerEvent&) override { onExit.invoke(); }
    void onPointerClick(const PointerEvent&) override { onClick.invoke(); }
};

}  // namespace engine
