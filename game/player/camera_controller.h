// CameraController: ranks the mouse and location virtual cameras by the current input device and
// keeps a target object under the pointer.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "game/input/new_controls.h"

namespace engine {
class VirtualCamera;
}
namespace dialogue {
class InputDeviceManager;
}

namespace game {

class CameraController : public engine::Component {
public:
    engine::Ref<engine::VirtualCamera> mouseCam;
    engine::Ref<engine::VirtualCamera> locationCam;
    /// The object placed under the pointer every frame.
    engine::Ref<engine::SceneObject> cursorTarget;

    /// The mouse camera's priority, always.
    static constexpr int kMousePriority = 12;
    /// The location camera's priority while the mouse is the current device, and otherwise.
    static constexpr int kLocationPriorityMouse = 10;
    static constexpr int kLocationPriorityOther = 11;

    /// Finds the input device manager; builds its action set and enables "Point" and "Move".
    void onCreate() override;
    void onFrame() override;
    /// Disables the "UI" map and the "Move" action; nothing enables them again.
    void onDisable() override;

    /// This controller's own action set (null when no input system was there to build it).
    NewControls* actionSet() const { return controls_.get(); }

private:
    engine::Ref<dialogue::InputDeviceManager> currentDiv2;
    std::unique_ptr<NewControls> controls_;
};

}  // namespace game
