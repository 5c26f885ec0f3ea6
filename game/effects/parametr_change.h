// ParametrChange: raises the look parameter's factor toward 16 while a target object is very
// close to the model and lowers it toward 1.5 otherwise, by routines stepping at the end of
// each frame.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/player/warn_once.h"

namespace engine {
class LookParameter;
class SceneObject;
}  // namespace engine

namespace game {

class ParametrChange : public engine::Component {
public:
    /// Object whose distance from this object drives the look factor.
    engine::Ref<engine::SceneObject> target;
    /// Value at distance 0.
    float minDistance = 1;
    /// Value at and beyond distance maxDistance.
    float maxDistance = 30;
    /// The object's look parameter, taken at start.
    engine::Ref<engine::LookParameter> Look;
    /// The distance mapped into minDistance..maxDistance.
    float currentValue = 0;

    /// Factor units per second a ChangeFloat routine moves the factor by.
    static constexpr float kSpeed = 0.4f;
    /// `Enter` holds while currentValue is at most this.
    static constexpr float kEnterValue = 1.3f;
    static constexpr float kRaisedFactor = 16;
    static constexpr float kLoweredFactor = 1.5f;

    /// Moves the look factor toward 16 (Enter) or 1.5: a step at once and one at the end of
    /// every frame while the bound is not reached (tested before each step).
    engine::Routine ChangeFloat(bool Enter);

    /// currentValue = minDistance; takes Look from its own object.
    void onStart() override;
    /// Maps the distance and starts one ChangeFloat; routines are never stopped or merged.
    void onFrame() override;

private:
    WarnOnce noTarget_;
};

}  // namespace game
