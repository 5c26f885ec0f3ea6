// LookAtController: turns a layered model toward a target through its look parameters.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class LayeredModel;
class SceneObject;

/// On the model's object. Each late frame while enabled (after animation has set the model's
/// parameters): the target's position in the model's space, limited to length 1, is smoothed
/// and handed to every LookParameter on the object, each adding axis value x factor to its
/// parameter. Disabled, it adds nothing; enabled again, it turns from straight ahead.
class LookAtController : public Component {
public:
    /// What the model looks at; none = straight ahead.
    Ref<SceneObject> target;
    /// Seconds (scaled time) for the look to close about 63% of the way to the target
    /// direction; 0 or less follows at once.
    float damping = 0.15f;

    /// The smoothed look direction of the last late frame (length at most 1).
    Vec2 lookDirection() const { return smoothed_; }

    void onEnable() override;
    void onLateFrame() override;

private:
    Vec2 smoothed_;
    bool warnedNoModel_ = false;
};

}  // namespace engine
