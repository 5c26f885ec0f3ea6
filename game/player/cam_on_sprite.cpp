/*
 * Draws the camera into an off-screen target, copies the pixels into a texture and wraps that in a
 * sprite. onFrame does so each frame and remembers the sprite just through a weak pointer, which
 * does not keep it alive.
 */
#include "game/player/cam_on_sprite.h"

#include "engine/core/services.h"
#include "engine/render/camera.h"
#include "engine/render/render_device.h"
#include "engine/render/render_texture.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace game {

std::shared_ptr<engine::Sprite> CamOnSprite::CaptureScreen() {
    auto* renderer = services().get<engine::SceneRenderer>();
    if (!camera || !renderer) return nullptr;
    engine::RenderDevice& device = renderer->device();

    auto target = engine::RenderTexture::create(width, height, depth);
    auto texture =
        engine::Texture::create(target->width(), target->height(), engine::TextureFormat::Rgba32);
    camera->targetTexture = target;
    camera->render();

    // readPixels takes its data from the active render target, so the new one is made active once
    // the camera has drawn into it. The previous one is remembered and put back below, so the
    // device leaves this method with the target it came with.
    std::shared_ptr<engine::RenderTexture> remembered = device.activeRenderTarget();
    device.setActiveRenderTarget(target);
    const engine::Rect all{0, 0, static_cast<float>(target->width()),
                           static_cast<float>(target->height())};
    device.readPixels(all, *texture, 0, 0);
    texture->apply();

    camera->targetTexture = nullptr;
    device.setActiveRenderTarget(remembered);
    target.reset();  // the render target goes now; the texture lives with the sprite
    return engine::Sprite::create(texture, all, engine::pivots::lowerLeft);
}

void CamOnSprite::onFrame() {
    // The frame's capture is not kept: it is released as soon as this call ends.
    std::shared_ptr<engine::Sprite> capture = CaptureScreen();
    lastFrameCapture_ = capture;
}

}  // namespace game
