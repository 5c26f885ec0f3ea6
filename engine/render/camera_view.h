// Orthographic camera math: world, viewport and screen points, guarded against empty screens.
#pragma once

#include "engine/core/math.h"

namespace engine {

/// A size in pixels (a screen, a window or a render target).
struct PixelSize {
    int width = 0;
    int height = 0;
    constexpr bool operator==(const PixelSize&) const = default;
};

/// What an orthographic 2D camera sees. The camera looks along +z; `orthographicSize` is half the
/// view's height in world units, the width follows the screen's aspect.
///
/// Coordinates: viewport points run from (0, 0) at the camera rectangle's lower-left corner to
/// (1, 1) at its upper-right; screen points are pixels from the screen's lower-left corner, y up;
/// z of both is the distance in front of the camera in world units. A zero-sized screen (a
/// minimised window) is treated as one pixel on that side, so no conversion gives NaN.
struct CameraView {
    Vec3 position{0, 0, -10};
    /// Turn about z in degrees, counter-clockwise.
    float rotationZ = 0;
    float orthographicSize = 5;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    /// The part of the screen the camera draws into, normalised.
    Rect viewportRect{0, 0, 1, 1};
    /// Renderers with the same layer and order are drawn far-to-near along this axis.
    Vec3 sortAxis{0, 0, 1};

    /// Width over height of the camera's pixel rectangle (1 for an empty screen).
    float aspect(PixelSize screen) const;
    /// The camera's rectangle on the screen in pixels, each side at least one pixel.
    Rect pixelRect(PixelSize screen) const;
    /// Half the visible width and height in world units.
    Vec2 halfExtents(PixelSize screen) const;
    /// The visible world rectangle (for an unrotated camera).
    Rect worldRect(PixelSize screen) const;

    Vec3 worldToViewportPoint(Vec3 world, PixelSize screen) const;
    Vec3 viewportToWorldPoint(Vec3 viewport, PixelSize screen) const;
    Vec3 worldToScreenPoint(Vec3 world, PixelSize screen) const;
    Vec3 screenToWorldPoint(Vec3 screenPoint, PixelSize screen) const;
    Vec3 screenToViewportPoint(Vec3 screenPoint, PixelSize screen) const;
    Vec3 viewportToScreenPoint(Vec3 viewport, PixelSize screen) const;

    /// Distance of a point along the sort axis from the camera; larger is drawn first.
    float sortDistance(Vec3 point) const;

private:
    float safeSize() const;
};

}  // namespace engine
