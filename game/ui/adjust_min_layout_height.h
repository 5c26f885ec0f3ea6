// AdjustMinLayoutHeight: for three frames after it is activated, copies the height of its
// object's first child into the object's layout element.
#pragma once

#include "engine/core/component.h"

namespace game {

/// A frame in which the object has no child, the first child no rectangle or the object no
/// layout element is not counted: the component stays on and waits.
class AdjustMinLayoutHeight : public engine::Component {
public:
    /// Enables the component for another three counted frames.
    void Activate();

    /// Copies the height and counts the frame; switches itself off after the third.
    void onFrame() override;

    int framesRemaining() const { return framesLeft; }

private:
    int framesLeft = 3;
};

}  // namespace game
