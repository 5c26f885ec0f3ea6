/*
 * Converts points between world, viewport and pixel space for an orthographic camera. Viewport
 * space is the hub: worldToScreenPoint and screenToWorldPoint each chain two simpler conversions
 * through it. Both directions take their scale from the same safeSize, aspect and pixelRect, which
 * replace zero or non-finite settings, so a conversion and its inverse agree.
 */
#include "engine/render/camera_view.h"

#include <cmath>

namespace engine {
namespace {

Vec2 rotate(Vec2 v, float degrees) {
    if (degrees == 0) return v;
    float r = degrees * kDeg2Rad;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

float finiteOr(float v, float fallback) {
    return std::isfinite(v) ? v : fallback;
}

}  // namespace

// Keeps the sign but holds the magnitude at 1e-6 or more, because worldToViewportPoint divides by
// it. A negative size still mirrors the view, while halfExtents takes the absolute value.
float CameraView::safeSize() const {
    float s = finiteOr(orthographicSize, 5.0f);
    if (std::fabs(s) < 1e-6f) return s < 0 ? -1e-6f : 1e-6f;
    return s;
}

Rect CameraView::pixelRect(PixelSize screen) const {
    float w = static_cast<float>(std::max(screen.width, 1));
    float h = static_cast<float>(std::max(screen.height, 1));
    Rect r{finiteOr(viewportRect.x, 0) * w, finiteOr(viewportRect.y, 0) * h,
           finiteOr(viewportRect.width, 1) * w, finiteOr(viewportRect.height, 1) * h};
    r.width = std::max(r.width, 1.0f);
    r.height = std::max(r.height, 1.0f);
    return r;
}

float CameraView::aspect(PixelSize screen) const {
    if (screen.width <= 0 || screen.height <= 0) return 1.0f;
    Rect r = pixelRect(screen);
    return r.width / r.height;
}

Vec2 CameraView::halfExtents(PixelSize screen) const {
    float s = std::fabs(safeSize());
    return {s * aspect(screen), s};
}

Rect CameraView::worldRect(PixelSize screen) const {
    Vec2 h = halfExtents(screen);
    return {position.x - h.x, position.y - h.y, 2 * h.x, 2 * h.y};
}

// Undoes the camera's turn first, then scales the full view to 1 and moves its centre to 0.5. With
// size 5, aspect 2 and an unrotated camera at x = 0, world x = 5 gives 5 / 20 + 0.5 = 0.75.
Vec3 CameraView::worldToViewportPoint(Vec3 world, PixelSize screen) const {
    Vec2 local = rotate({world.x - position.x, world.y - position.y}, -rotationZ);
    float size = safeSize();
    return {local.x / (2 * size * aspect(screen)) + 0.5f, local.y / (2 * size) + 0.5f,
            world.z - position.z};
}

Vec3 CameraView::viewportToWorldPoint(Vec3 viewport, PixelSize screen) const {
    float size = safeSize();
    Vec2 local{(viewport.x - 0.5f) * 2 * size * aspect(screen), (viewport.y - 0.5f) * 2 * size};
    Vec2 w = rotate(local, rotationZ);
    return {position.x + w.x, position.y + w.y, position.z + viewport.z};
}

Vec3 CameraView::viewportToScreenPoint(Vec3 viewport, PixelSize screen) const {
    Rect r = pixelRect(screen);
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vec3 CameraView::screenToViewportPoint(Vec3 p, PixelSize screen) const {
    Rect r = pixelRect(screen);
    return {(p.x - r.x) / r.width, (p.y - r.y) / r.height, p.z};
}

Vec3 CameraView::worldToScreenPoint(Vec3 world, PixelSize screen) const {
    return viewportToScreenPoint(worldToViewportPoint(world, screen), screen);
}

Vec3 CameraView::screenToWorldPoint(Vec3 p, PixelSize screen) const {
    return viewportToWorldPoint(screenToViewportPoint(p, screen), screen);
}

float CameraView::sortDistance(Vec3 point) const {
    float d = dot(point - position, sortAxis);
    // A NaN key would break the strict ordering that the sort in drawOrder depends on.
    return std::isfinite(d) ? d : 0.0f;
}

}  // namespace engine
