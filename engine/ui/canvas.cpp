/*
 * Keeps a canvas registered with its scene while enabled, and fits root canvases to the screen.
 * layoutForScreen takes a pixel area, derives a scale from it, then sizes the RectBox in canvas
 * units and scales the transform back up to cover that area. Nested canvases are not laid out here
 * and take their mode and camera from the topmost canvas.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas_list.h"
#include "engine/ui/rect_box.h"

namespace engine {

float canvasScaleFactor(CanvasScaleMode mode, float constantFactor, Vec2 reference,
                        ScreenMatchMode match, float matchWidthOrHeight, Vec2 screen) {
    if (mode == CanvasScaleMode::ConstantPixelSize)
        return constantFactor > 0 && std::isfinite(constantFactor) ? constantFactor : 1.0f;
    // Written as a negated comparison so that a NaN reference size is caught as well as zero or a
    // negative one.
    if (!(reference.x > 0) || !(reference.y > 0)) return 1.0f;
    float w = std::max(screen.x, 1.0f) / reference.x;
    float h = std::max(screen.y, 1.0f) / reference.y;
    switch (match) {
        case ScreenMatchMode::Expand: return std::min(w, h);
        case ScreenMatchMode::Shrink: return std::max(w, h);
        case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    float t = clamp01(matchWidthOrHeight);
    // Blending the logarithms makes opposite ratios cancel: with w = 2, h = 0.5 and t = 0.5 the
    // result is 1, where a plain average would give 1.25.
    return std::exp2(lerpUnclamped(std::log2(w), std::log2(h), t));
}

void Canvas::onCreate() {
    if (!gameObject().getComponent<RectBox>()) gameObject().addComponent<RectBox>();
}

void Canvas::onEnable() { CanvasList::of(scene()).add(*this); }

void Canvas::onDisable() { CanvasList::of(scene()).remove(*this); }

RectBox& Canvas::box() {
    auto* b = gameObject().getComponent<RectBox>();
    if (!b) b = gameObject().addComponent<RectBox>();
    return *b;
}

bool Canvas::isRoot() const {
    // The search starts at the parent, so this canvas does not find itself.
    Transform* p = transform().parent();
    return !p || !p->gameObject().getComponentInParent<Canvas>();
}

Canvas& Canvas::rootCanvas() {
    Canvas* root = this;
    // Walks right to the top without stopping at the first canvas, so the outermost one wins.
    for (Transform* p = transform().parent(); p; p = p->parent())
        if (auto* c = p->gameObject().getComponent<Canvas>()) root = c;
    return *root;
}

CanvasRenderMode Canvas::effectiveMode() { return rootCanvas().renderMode; }

// The pointer refers to a member of the root canvas and is valid only as long as that canvas
// lives.
const CameraView* Canvas::eventCamera() {
    Canvas& root = rootCanvas();
    return root.renderMode == CanvasRenderMode::ScreenOverlay ? nullptr : &root.worldCamera;
}

void Canvas::layoutForScreen(PixelSize screen) {
    if (!isRoot()) return;
    RectBox& b = box();
    if (renderMode == CanvasRenderMode::World) {
        // Releases the box in case the canvas was in another mode at an earlier layout.
        b.setDrivenByCanvas(false);
        appliedScale_ = 1;
        return;
    }
    b.setDrivenByCanvas(true);
    Rect pixels = renderMode == CanvasRenderMode::Camera
                      ? worldCamera.pixelRect(screen)
                      : Rect{0, 0, float(std::max(screen.width, 1)), float(std::max(screen.height, 1))};
    float s = canvasScaleFactor(scaleMode, scaleFactor, referenceResolution, screenMatchMode,
                                matchWidthOrHeight, {pixels.width, pixels.height});
    appliedScale_ = s;
    b.setPivot({0.5f, 0.5f});
    // Dividing by s here and scaling by s below cancel out: 1600 pixels at s = 2 give a box 800
    // units wide that still covers 1600 pixels.
    b.setSizeDelta({pixels.width / s, pixels.height / s});
    Transform& t = transform();
    if (renderMode == CanvasRenderMode::ScreenOverlay) {
        t.setRotation(Quat{});
        // The pivot is the centre, so the overlay sits at the middle of the screen, with one world
        // unit per pixel.
        t.setPosition({pixels.width * 0.5f, pixels.height * 0.5f, 0});
        t.setLocalScale({s, s, 1});
        return;
    }
    // In front of the camera, covering its view: one canvas unit is 1/s pixels.
    float worldPerPixel = 2.0f * worldCamera.orthographicSize / pixels.height;
    Vec3 c = worldCamera.position;
    t.setRotation(Quat::euler({0, 0, worldCamera.rotationZ}));
    t.setPosition({c.x, c.y, c.z + planeDistance});
    t.setLocalScale({worldPerPixel * s, worldPerPixel * s, worldPerPixel * s});
}

}  // namespace engine
