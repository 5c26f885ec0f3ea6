/*
 * Does two separate jobs each frame: it moves a target object to the pointer's world position and
 * sets the priorities of two virtual cameras, one of them by the current device. onCreate looks
 * for the device manager and builds the controls, and either may be absent afterwards.
 */
#include "game/player/camera_controller.h"

#include "dialogue/input_device_manager.h"
#include "engine/core/scene.h"
#include "engine/input/action.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "game/player/rig_support.h"

namespace game {

void CameraController::onCreate() {
    currentDiv2 = scene().findFirst<dialogue::InputDeviceManager>();
    engine::InputSystem* in = rig::input(*this);
    if (!in) return;
    controls_ = NewControls::Create(*in);
    if (!controls_) return;
    controls_->UI().Point().enable();
    controls_->Player().Move().enable();
}

void CameraController::onDisable() {
    if (!controls_) return;
    controls_->UI().Disable();
    controls_->Player().Move().disable();
}

void CameraController::onFrame() {
    if (cursorTarget) {
        engine::Camera* camera = rig::mainCamera(*this);
        auto screen = rig::pointerScreenPosition(*this);
        if (camera && screen) {
            // A depth of one unit past the near plane puts the point in front of the camera; its z
            // is then dropped for 0.
            engine::Vec3 world =
                camera->screenToWorldPoint({screen->x, screen->y, camera->nearClipPlane + 1});
            cursorTarget->transform().setPosition({world.x, world.y, 0});
        }
    }
    // Checked after the cursor, which needs no device manager to follow the pointer.
    if (!currentDiv2) return;
    if (mouseCam) mouseCam->priority = kMousePriority;
    if (locationCam)
        locationCam->priority = currentDiv2->currentDevice() == dialogue::InputDeviceKind::Mouse
                                    ? kLocationPriorityMouse
                                    : kLocationPriorityOther;
}

}  // namespace game
