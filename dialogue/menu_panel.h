// A panel of the menu framework: opened and closed by activating its object, with notifications.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace dialogue {

/// Put it on the panel's root object; the panel is open while that object is active. Drawing is
/// the UI toolkit's; this is the panel's state and its notifications.
class MenuPanel : public engine::Component {
public:
    /// Raised when the panel goes from closed to open, after its object was activated.
    engine::Event<> onOpen;
    /// Raised when it goes from open to closed, before its object is deactivated.
    engine::Event<> onClose;

    bool isOpen() const;
    /// Opens the panel (nothing happens when it is open already).
    void open();
    /// Closes the panel (nothing happens when it is closed already).
    void close();
    void toggle() { isOpen() ? close() : open(); }
};

}  // namespace dialogue
