// The frame's pointers (mouse, touches, pens) in the order the input layer saw them change,
// read by the UI's and the colliders' pointer passes.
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
    /// The frame's samples in the order they happened: a pointer that pressed or released
    /// during the frame is listed once after each such change, where it was then, and its last
    /// sample is how the frame left it; so a press and release between two frames is a press
    /// and a release. The passes handle the samples in list order.
    virtual std::vector<PointerSample> pointers() const = 0;
};

}  // namespace engine
