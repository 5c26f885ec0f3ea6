// The frame's pointers (mouse, touches, pens) as the input layer leaves them, read by the UI's
// and the colliders' pointer passes.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

/// One pointer as the frame's input left it.
struct PointerSample {
    /// Mouse -1; touches and pens their own id.
    int pointerId = -1;
    /// Screen position in pixels, origin at the lower left.
    Vec2 screenPosition;
    /// The primary button (or the touch) is held.
    bool pressed = false;
    /// Button reported with the events (0 left, 1 right, 2 middle; -1 touch and pen).
    int button = 0;
    /// The UI took this pointer this frame (it is over a blocking UI element); colliders under
    /// it then get no pointer hooks, and a press that started on the UI never reaches them.
    bool overUi = false;
};

/// The frame's pointers; the input layer registers one under this type in the process
/// services. A pointer missing from the list has been lifted or removed.
class PointerSource {
public:
    virtual ~PointerSource() = default;
    virtual std::vector<PointerSample> pointers() const = 0;
};

}  // namespace engine
