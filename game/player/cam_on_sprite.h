// CamOnSprite: renders a camera into a texture once per frame and makes a sprite of it.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/component.h"

namespace engine {
class Camera;
class Sprite;
}  // namespace engine

namespace game {

class CamOnSprite : public engine::Component {
public:
    /// The camera to capture.
    engine::Ref<engine::Camera> camera;

    /// One capture: the camera drawn into a fresh target, read into a new texture, and a sprite
    /// over the whole texture (pivot at its lower-left corner). The caller owns the result; null
    /// without a camera or a renderer.
    std::shared_ptr<engine::Sprite> CaptureScreen();

    /// One capture per frame; nobody keeps it, so it is released at once.
    void onFrame() override;

    /// The capture of the last frame while someone still holds it (tests watch it go).
    std::weak_ptr<engine::Sprite> lastFrameCapture() const { return lastFrameCapture_; }

private:
    int32_t height = 1024;
    int32_t width = 1024;
    int32_t depth = 24;
    std::weak_ptr<engine::Sprite> lastFrameCapture_;
};

}  // namespace game
