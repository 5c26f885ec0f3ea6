// CloseSubtitleButton: a button on a subtitle panel that closes the panel and lets a waiting
// dialogue sequence go on.
#pragma once

#include "engine/core/component.h"

namespace game {

/// Aim the button's click event at `CloseSubtitle`.
class CloseSubtitleButton : public engine::Component {
public:
    /// Closes the nearest subtitle panel on this object or above it (as the player does, so a
    /// line waiting on it goes on), then sends the sequence message "ClosedSubtitle". Without
    /// a panel it warns and still sends the message, so a waiting sequence never hangs.
    void CloseSubtitle();
};

}  // namespace game
