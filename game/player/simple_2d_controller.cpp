/*
 * Pushes the object's body sideways each frame with a force scaled by the input axis, the frame
 * time and `speed`.
 */
#include "game/player/simple_2d_controller.h"

#include "engine/core/scene_object.h"
#include "engine/input/legacy_input.h"
#include "engine/physics/body2d.h"
#include "game/player/rig_support.h"

namespace game {

void Simple2DController::onCreate() {
    rb_ = getComponent<engine::Body2D>();
}

void Simple2DController::onFrame() {
    if (!rb_) {
        noBody_.warn(
            fmt::format("Simple2DController on '{}': no Body2D on the object, nothing is pushed",
                        gameObject().name()));
        return;
    }
    const engine::LegacyInput* in = rig::legacy(*this);
    const float axis = in ? in->getAxis("Horizontal") : 0.0f;
    // Full axis, speed 10 and a 0.02 s frame give a force of 0.2; without input it is zero.
    rb_->addForce({axis * time().deltaTime * speed, 0});
}

}  // namespace game
