// RectBox: a UI object's rectangle, placed by anchors in its parent's rectangle and a pivot.
#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/camera_view.h"

namespace engine {

class ComponentRegistry;
class SceneObject;

/// The rectangle of a UI object. Anchors are normalised points of the parent's rectangle;
/// with both anchors equal the size is `sizeDelta`, with them apart the rectangle stretches
/// and `sizeDelta` is added to the anchored span. The pivot (normalised over the rectangle)
/// sits at `anchoredPosition` from the anchors' reference point. The object's transform stays
/// the truth for where it is: moving the transform moves the rectangle, and the anchored
/// position follows. Objects without a parent RectBox (a canvas root) are placed by their
/// transform alone.
class RectBox : public Component {
public:
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    /// Sets both anchors and re-places the object.
    void setAnchors(Vec2 min, Vec2 max);
    void setAnchorMin(Vec2 v) { setAnchors(v, anchorMax_); }
    void setAnchorMax(Vec2 v) { setAnchors(anchorMin_, v); }
    /// Sets the pivot, keeping the anchored position (the rectangle moves around the pivot).
    void setPivot(Vec2 pivot);
    void setSizeDelta(Vec2 delta);
    /// The pivot's offset from the anchors' reference point, read from the transform.
    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 position);
    /// Width and height of the rectangle in local units.
    Vec2 size() const;
    /// Sets the sizeDelta so the rectangle has this size under the current anchors.
    void setSize(Vec2 size);
    /// The rectangle in the object's own space (the pivot at the origin).
    Rect rect() const;
    /// World positions of the corners: lower left, upper left, upper right, lower right.
    std::array<Vec3, 4> worldCorners() const;
    /// The RectBox of the parent object, or null.
    RectBox* parentBox() const;
    /// Places the transform from the anchors and anchored position in the parent's current
    /// rectangle (the UI system calls it top-down each frame so parents resizing carry through).
    void applyLayout();
    /// Marks the rectangle as placed by its canvas (root canvases): anchors do not move it.
    void setDrivenByCanvas(bool driven) { drivenByCanvas_ = driven; }

    void onCreate() override;

private:
    friend void registerUiTypes(ComponentRegistry&);
    Vec2 anchorReference() const;
    // Takes in a transform move made since the last placement.
    void absorbTransformMove() const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
    mutable Vec2 anchoredPosition_;
    mutable Vec2 placed_;
    mutable bool hasPlaced_ = false;
    bool drivenByCanvas_ = false;
};

/// Converts a screen point (pixels from the lower left) to the box's local space as seen by
/// `camera` (null for a screen-overlay canvas). Any point projects, inside the rectangle or
/// not; false (and `local` untouched) only when the point cannot reach the box's plane, as for
/// a box seen edge-on or collapsed to zero size.
bool screenPointToLocalPoint(const RectBox& box, Vec2 screenPoint, const CameraView* camera,
                             Vec2& local);
/// True when the screen point falls inside the box's rectangle.
bool rectangleContainsScreenPoint(const RectBox& box, Vec2 screenPoint, const CameraView* camera);
/// A world point to screen pixels through `camera` (null: the overlay, world equals screen).
Vec2 worldToScreenPixels(Vec3 world, const CameraView* camera);
/// Moves an object, UI or not, to a world position so that the layout passes keep it there.
/// Its root canvas and every rectangle from there down to it are laid out first: a parent
/// placed after the move would carry it along, and a rectangle that was never placed (on an
/// object not yet active) would otherwise take its anchored position back.
void placeAtWorldPosition(SceneObject& object, Vec3 worldPosition);

}  // namespace engine
