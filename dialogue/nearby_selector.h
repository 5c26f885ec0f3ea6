// The nearby selector: picks the closest usable object in range and uses it when the use test
// (replaceable by the game) says the player asked for it.
#pragma once

#include <functional>
#include <string>

#include "dialogue/interactable.h"
#include "engine/core/component.h"
#include "engine/input/key.h"

namespace dialogue {

/// Put it on the player. Each frame, while enabled: the selection becomes the nearest enabled
/// `Interactable` on an active object whose world position (x and y) lies within `range` of the
/// selector's object (ties: the first in scene order); then, if the time scale is above 0, the
/// use test is asked and, when it answers true, the current selection (if any) is used.
class NearbySelector : public engine::Component {
public:
    /// Keyboard key that uses the selection; Key::None: no key.
    engine::Key useKey = engine::Key::Space;
    /// Button name (input layer) that uses the selection; empty: no button.
    std::string useButton = "Fire2";
    /// Whether a touch uses the selection.
    bool enableTouch = false;
    /// How far (world units, x and y) a usable object may be to be selected.
    float range = 1.5f;

    /// The selected usable object, or null.
    Interactable* currentSelection() const { return selection_.get(); }
    bool hasSelection() const { return currentSelection() != nullptr; }
    /// Uses the current selection (nothing happens without one): its object's UseListeners
    /// hear it with this selector's object as the user, then its `onUse` targets run.
    void useCurrentSelection();
    /// Picks the selection now (the selector does it every frame).
    void updateSelection();

    /// The selector's own touch test: a touch began in this input frame on the current
    /// touchscreen (false while input is disabled or without a touchscreen).
    bool touchedThisFrame() const;
    /// The layer's own use test: input allowed and (touch on and touched, or the use key went
    /// down, or the use button went down through the replaceable button query).
    bool defaultUseTest() const;

    using UseTest = std::function<bool(const NearbySelector&)>;
    /// Replaces, for every selector of the process, the test asked each frame; an empty
    /// function restores `defaultUseTest`. Cleared by engine::ProcessReset.
    static void setUseTest(UseTest test);
    /// The answer of the test in force.
    bool askUseTest() const;

    void onFrame() override;
    void onDisable() override;

private:
    engine::Ref<Interactable> selection_;
};

}  // namespace dialogue
