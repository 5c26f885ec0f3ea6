/*
 * Picks a scene's main camera, snapshots a camera's settings for the view math, and hands drawing
 * to the scene renderer found among the services.
 */
#include "engine/render/camera.h"

#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/screen.h"

namespace engine {

namespace {

/// The missing renderer is told once per process (once per test case: the reset clears it).
bool& toldNoRenderer() {
    // The initialiser runs once, on first use, so the reset is registered a single time however
    // often the flag is read.
    static bool told = [] {
        ProcessReset::add([] { toldNoRenderer() = false; });
        return false;
    }();
    return told;
}

}  // namespace

Camera* Camera::main(const Scene& scene) {
    Camera* first = nullptr;
    for (Camera* c : scene.findAll<Camera>()) {
        if (!c->isActiveAndEnabled()) continue;
        // A tagged camera wins at once, even if an untagged one came earlier; `first` is only the
        // fallback.
        if (c->gameObject().compareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

CameraView Camera::view() const {
    CameraView v;
    v.position = transform().position();
    // Only the turn about z is taken over; any tilt about x or y is dropped.
    v.rotationZ = transform().eulerAngles().z;
    v.orthographicSize = orthographicSize;
    v.nearClipPlane = nearClipPlane;
    v.farClipPlane = farClipPlane;
    v.viewportRect = viewportRect;
    v.sortAxis = sortAxis;
    return v;
}

PixelSize Camera::pixelSize() const {
    if (targetTexture) return {targetTexture->width(), targetTexture->height()};
    return Screen::size();
}

void Camera::render() {
    auto* renderer = services().get<SceneRenderer>();
    if (!renderer) {
        if (!toldNoRenderer()) Log::warning("Camera '{}': no scene renderer to draw with", gameObject().name());
        toldNoRenderer() = true;
        return;
    }
    renderer->renderCamera(*this);
}

}  // namespace engine
