// Canvas: the root of a UI tree, drawn over the screen, in front of a camera or in the world.
#pragma once

#include "engine/core/component.h"
#include "engine/render/camera_view.h"
#include "engine/scene/field_codecs.h"

namespace engine {

class RectBox;

enum class CanvasRenderMode { ScreenOverlay, Camera, World };
/// How a canvas scales with the screen: a fixed factor, or from a reference resolution.
enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };
/// With a reference resolution: blend width and height matching, or fit the whole reference
/// inside the screen (expand) or the screen inside the reference (shrink).
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

/// The scale a canvas gets on a screen of `screen` pixels.
float canvasScaleFactor(CanvasScaleMode mode, float constantFactor, Vec2 referenceResolution,
                        ScreenMatchMode match, float matchWidthOrHeight, Vec2 screen);

/// A canvas. A root canvas sizes its own RectBox: overlay and camera canvases cover the
/// screen (camera canvases `planeDistance` in front of `worldCamera`), world canvases keep the
/// size and transform they are given. A nested canvas draws with its parent's mode; with
/// `overrideSorting` it is drawn (and hit) by its own `sortOrder` among the roots.
class Canvas : public Component {
public:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenOverlay;
    int sortOrder = 0;
    bool overrideSorting = false;
    /// The camera of a camera or world canvas (drawing, and converting pointer positions).
    CameraView worldCamera;
    float planeDistance = 10;
    CanvasScaleMode scaleMode = CanvasScaleMode::ConstantPixelSize;
    float scaleFactor = 1;
    Vec2 referenceResolution{800, 600};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    /// 0 matches the width, 1 the height.
    float matchWidthOrHeight = 0;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    /// True when no canvas is above this one.
    bool isRoot() const;
    /// The root canvas above (itself when it is the root).
    Canvas& rootCanvas();
    /// The mode it is drawn with (a nested canvas takes its root's).
    CanvasRenderMode effectiveMode();
    /// The camera pointer positions go through: null for a screen overlay.
    const CameraView* eventCamera();
    /// The factor last applied by the scaler.
    float appliedScale() const { return appliedScale_; }
    /// Sizes and places a root canvas for a screen of `screen` pixels.
    void layoutForScreen(PixelSize screen);
    RectBox& box();

private:
    float appliedScale_ = 1;
};

template <>
struct EnumNames<CanvasRenderMode> {
    static constexpr std::pair<const char*, CanvasRenderMode> names[] = {
        {"ScreenOverlay", CanvasRenderMode::ScreenOverlay},
        {"Camera", CanvasRenderMode::Camera},
        {"World", CanvasRenderMode::World}};
};
template <>
struct EnumNames<CanvasScaleMode> {
    static constexpr std::pair<const char*, CanvasScaleMode> names[] = {
        {"ConstantPixelSize", CanvasScaleMode::ConstantPixelSize},
        {"ScaleWithScreenSize", CanvasScaleMode::ScaleWithScreenSize}};
};
template <>
struct EnumNames<ScreenMatchMode> {
    static constexpr std::pair<const char*, ScreenMatchMode> names[] = {
        {"MatchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight},
        {"Expand", ScreenMatchMode::Expand},
        {"Shrink", ScreenMatchMode::Shrink}};
};

}  // namespace engine
