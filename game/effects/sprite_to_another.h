// SpriteToAnother: makes one character's animation controller repeat another's by copying
// every animation parameter each frame and moving pending triggers across.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class AnimationController;
}  // namespace engine

namespace game {

/// Runs once per rendered frame while both controllers are set. In the order of the source's
/// parameter list: floats, integers and bools are copied every frame whether or not they
/// changed; a trigger set on the source is set on the target and reset on the source.
class SpriteToAnother : public engine::Component {
public:
    /// The controller whose parameters are copied.
    engine::Ref<engine::AnimationController> sourceAnimator;
    /// The controller that repeats the source.
    engine::Ref<engine::AnimationController> targetAnimator;

    void onFrame() override;
};

}  // namespace game
