// LayoutController: a component that places its object's children (the layout groups).
#pragma once

#include "engine/core/component.h"

namespace engine {

/// Called by the UI layout pass after the object's own rectangle is placed and before its
/// children are laid out.
class LayoutController : public Component {
public:
    /// Sizes and places the children's RectBoxes inside this object's rectangle.
    virtual void arrangeChildren() = 0;
};

}  // namespace engine
