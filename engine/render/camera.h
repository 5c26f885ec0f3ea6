// Camera: an orthographic view of the scene drawn to the screen or into a render texture.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/render/camera_view.h"
#include "engine/render/render_texture.h"

namespace engine {

class Scene;

/// A 2D camera looking along +z from its object's position. Screen points are pixels from the
/// lower-left corner of the screen (of the target texture when one is set).
class Camera : public Component {
public:
    float orthographicSize = 5;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    /// Cameras draw in increasing depth; a later one draws over an earlier one.
    float depth = 0;
    /// The part of the screen it draws into, normalised.
    Rect viewportRect{0, 0, 1, 1};
    /// Renderers with equal layer and order are drawn far-to-near along this axis.
    Vec3 sortAxis{0, 0, 1};
    /// Draws into this texture instead of the screen when set.
    std::shared_ptr<RenderTexture> targetTexture;

    /// The main camera of a scene: the first enabled camera tagged "MainCamera", else the first
    /// enabled camera; nullptr when there is none.
    static Camera* main(const Scene& scene);

    /// The view as the render math sees it (position and turn from the transform).
    CameraView view() const;
    /// Pixel size the conversions use: the target texture's, else the screen's.
    PixelSize pixelSize() const;
    float aspect() const { return view().aspect(pixelSize()); }

    Vec3 worldToScreenPoint(Vec3 world) const {
        return view().worldToScreenPoint(world, pixelSize());
    }
    Vec3 screenToWorldPoint(Vec3 screen) const {
        return view().screenToWorldPoint(screen, pixelSize());
    }
    Vec3 worldToViewportPoint(Vec3 world) const {
        return view().worldToViewportPoint(world, pixelSize());
    }
    Vec3 viewportToWorldPoint(Vec3 v) const { return view().viewportToWorldPoint(v, pixelSize()); }
    Vec3 screenToViewportPoint(Vec3 s) const {
        return view().screenToViewportPoint(s, pixelSize());
    }
    Vec3 viewportToScreenPoint(Vec3 v) const {
        return view().viewportToScreenPoint(v, pixelSize());
    }

    /// Draws the scene now into the target texture (or the screen), outside the frame's render
    /// step too; nothing happens without a scene renderer (logged once).
    void render();
};

}  // namespace engine
