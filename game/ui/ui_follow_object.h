// UIFollowObject: keeps a UI element over a world object, frame by frame.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class Canvas;
class RectBox;
class SceneObject;
}  // namespace engine

namespace game {

/// Each frame: the main camera's screen point of `follow`, taken into `canvas`'s rectangle
/// (through the canvas's camera: none for a screen overlay), plus `offset`, becomes `UI`'s
/// anchored position. Targets off screen are followed too. Without a target, element, canvas
/// or main camera the frame is skipped, with one warning until following works again.
class UIFollowObject : public engine::Component {
public:
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::RectBox> UI;
    engine::Ref<engine::SceneObject> follow;
    engine::Vec2 offset{0, 0};

    void onFrame() override;

private:
    void skipFrame(const char* why);

    bool warned_ = false;
};

}  // namespace game
