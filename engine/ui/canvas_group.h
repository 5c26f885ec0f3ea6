// CanvasGroup: alpha, interactivity and pointer blocking for a whole UI subtree.
#pragma once

#include "engine/core/component.h"

namespace engine {

class SceneObject;

/// Applies to its object and everything below. Nested groups multiply their alpha and
/// combine their flags (all must allow), unless a group ignores the groups above it.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    /// False makes buttons, toggles, sliders and dropdowns below ignore the pointer.
    bool interactable = true;
    /// False lets the pointer pass through the graphics below to what lies behind.
    bool blocksPointer = true;
    bool ignoreParentGroups = false;
};

/// What the enabled groups on an object and its ancestors add up to.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksPointer = true;
};

/// The combined state of the groups on `object` and above it.
GroupState groupStateOf(const SceneObject& object);

}  // namespace engine
