/*
 * Keeps an orthographic view just large enough for the background, working from the screen's
 * aspect and the sprite's bounds. onStart gathers the cameras and makes the first fit; onFrame
 * compares the screen size with the remembered one and calls Fit on a difference.
 */
#include "game/player/camera_auto_fit.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/confiner_shape.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/virtual_camera.h"

namespace game {

std::optional<float> fittedOrthographicSize(float w, float h, float a) {
    if (!(w > 0) || !(h > 0) || !(a > 0)) return std::nullopt;
    // The size is half the view's height. A 20 x 10 background has ratio 2: on aspect 2.5 the
    // height decides, giving 5 and a 25 x 10 view; on aspect 1 the width decides, giving 10 and a
    // 20 x 20 view.
    float size = a > w / h ? 0.5f * h : 0.5f * w / a;
    if (!std::isfinite(size) || !(size > 0)) return std::nullopt;
    return size;
}

void CameraAutoFit::onStart() {
    vcam = getComponent<engine::VirtualCamera>();
    confiner = vcam;
    mainCam = engine::Camera::main(scene());
    lastWidth = engine::Screen::width();
    lastHeight = engine::Screen::height();
    Fit();
}

void CameraAutoFit::onFrame() {
    if (engine::Screen::width() != lastWidth || engine::Screen::height() != lastHeight) Fit();
}

void CameraAutoFit::Fit() {
    // Leaving here does not store the screen size, so after a resize onFrame calls again each
    // frame while the background is missing.
    if (!background || !mainCam) return;
    const int screenW = engine::Screen::width();
    const int screenH = engine::Screen::height();
    engine::Rect bounds = background->bounds();
    // A zero-sized screen or background would divide by zero: the size is left alone and the
    // fit runs again at the next change of the screen size.
    float a = screenH != 0 ? static_cast<float>(screenW) / static_cast<float>(screenH) : 0.0f;
    if (auto size = fittedOrthographicSize(bounds.width, bounds.height, a); size && vcam)
        vcam->orthographicSize = *size;
    if (confiner && confinerCollider) {
        engine::Bounds b = confinerCollider->bounds();
        confiner->setConfiner(engine::ConfinerShape::box(b.center, b.size));
    }
    lastWidth = screenW;
    lastHeight = screenH;
}

}  // namespace game
