// Selectable: the base of pointer-driven widgets (buttons, toggles, sliders, dropdowns).
#pragma once

#include "engine/core/component.h"

namespace engine {

struct CameraView;
class RectBox;

/// A widget that takes the pointer while it is interactable: its own flag, its canvas
/// groups' and being active and enabled.
class Selectable : public Component {
public:
    bool interactable = true;

    /// True when the widget reacts to the pointer now.
    bool isInteractable() const;
    bool handlesPointer() const override { return true; }

protected:
    /// The pointer's position in this object's rectangle space; false when it cannot project.
    bool pointerToLocal(const PointerEvent& event, Vec2& local) const;
};

}  // namespace engine
