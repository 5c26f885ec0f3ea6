// SortingOrderByY: sorts a sprite by its height, lower objects in front, every frame and while
// a scene is laid out too.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace game {

/// Runs once per rendered frame, and in the authoring edit pass. The order is minus the
/// object's world y x 10 truncated toward zero (y 1.25: -12; y -0.35: 3; y ±0.09: 0).
class SortingOrderByY : public engine::Component {
public:
    /// The order last applied.
    int sortingOrder = 0;
    /// The object's own sprite renderer, taken at start (none: nothing happens).
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    void onStart() override;
    void onFrame() override;
};

}  // namespace game
