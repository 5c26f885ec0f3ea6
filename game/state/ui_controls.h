// The two UI controls the state components talk to: a toggle's state and a text's content.
// The UI toolkit's Toggle and Text provide them; until it exists, any component may.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace game {

/// A control with an on/off state (the UI toolkit's Toggle).
class ToggleControl : public engine::Component {
public:
    /// Whether the toggle is on.
    virtual bool isOn() const = 0;
};

/// A control that shows a text (the UI toolkit's Text).
class TextControl : public engine::Component {
public:
    /// The shown text.
    virtual const std::string& text() const = 0;
    /// Replaces the shown text.
    virtual void setText(const std::string& text) = 0;
};

}  // namespace game
