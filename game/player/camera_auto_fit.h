// CameraAutoFit: sizes a virtual camera so a background sprite fits the screen whole, and hands
// its confiner the bounding shape; refits when the screen size changes.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/component.h"

namespace engine {
class Camera;
class Collider;
class SpriteRenderer;
class VirtualCamera;
}  // namespace engine

namespace game {

class CameraAutoFit : public engine::Component {
public:
    /// The background whose world-space bounds the view shows whole.
    engine::Ref<engine::SpriteRenderer> background;
    /// The shape handed to the virtual camera's confiner.
    engine::Ref<engine::Collider> confinerCollider;

    void onStart() override;
    void onFrame() override;

    /// Fits the view now (when a background and a main camera exist).
    void Fit();

private:
    /// Screen size in pixels at the last fit.
    int32_t lastWidth = 0;
    int32_t lastHeight = 0;
    engine::Ref<engine::VirtualCamera> vcam;
    /// The virtual camera carries its confiner: the confiner exists exactly when `vcam` does.
    engine::Ref<engine::VirtualCamera> confiner;
    engine::Ref<engine::Camera> mainCam;
};

/// The orthographic size that shows a w x h background whole on a screen of aspect `a`, or
/// nothing when a size is zero or the result is not finite and positive.
std::optional<float> fittedOrthographicSize(float w, float h, float a);

}  // namespace game
