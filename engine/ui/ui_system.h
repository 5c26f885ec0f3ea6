// UiSystem: lays out canvases, hit-tests pointers in draw order, delivers pointer events, draws.
#pragma once

#include "engine/core/pointer_source.h"

#include <map>
#include <optional>
#include <vector>

#include "engine/core/frame_system.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/camera_view.h"
#include "engine/ui/graphic.h"

namespace engine {

class Canvas;
class FrameRenderer;
class SceneObject;

/// One pointer's state as the input layer reports it.
struct PointerInput {
    /// -1 for the mouse, else the touch id (one pointer per touch).
    int pointerId = -1;
    /// Screen pixels from the lower-left.
    Vec2 position;
    bool pressed = false;
    int button = 0;
    /// False when the pointer is gone (a lifted touch): it leaves whatever it was over.
    bool present = true;
};

/// A graphic in drawing order with what its canvas and groups make of it.
struct UiDrawEntry {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;  // the root (or sorting) canvas it is drawn with
    const CameraView* camera = nullptr;
    float alpha = 1;
    bool blocksPointer = true;
};

/// A quad in screen pixels (lower-left origin) ready for the renderer.
struct ScreenQuad {
    std::shared_ptr<Texture> texture;
    Rect source;
    Vec2 p0, p1, p3;
    Color color;
};

/// The UI's frame system. Step 1 (onInput): canvases and layout groups are laid out for the
/// screen, then every pointer state given since the last frame (by `pointer()`, then the
/// source's samples, in their order: a press and release inside one frame are two states) is
/// hit-tested in draw order, top first, and its events delivered through the
/// components' pointer hooks: enter and exit to the objects from the hit up to its root,
/// down, up, click (only when down and up land on the same target), and begin drag, drag and
/// end drag once the pointer moved `dragThreshold` pixels while pressed. Step 6 (onLateFrame)
/// lays out again; step 7 (onRender) draws when a renderer is attached.
class UiSystem : public FrameSystem {
public:
    float dragThreshold = 5;

    /// Gives a pointer state to be handled in the next input step (in order given).
    void pointer(const PointerInput& input) { pending_.push_back(input); }
    /// Where pointer states come from each frame besides the pushed ones (the input layer);
    /// a pointer missing from its list has been lifted.
    void setPointerSource(const PointerSource* source) { source_ = source; }
    /// Attaches the renderer that onRender draws the UI with (null detaches).
    void setRenderer(FrameRenderer* renderer) { renderer_ = renderer; }

    /// Lays out every root canvas for the current screen, then every RectBox top-down.
    void layout(Scene& scene);
    /// Every drawn graphic, in the order drawn (first is at the back).
    std::vector<UiDrawEntry> drawList(Scene& scene);
    /// The object of the top graphic under a screen point that takes hits, or null.
    SceneObject* hitTest(Scene& scene, Vec2 screenPoint);
    /// True when the pointer was over a UI graphic at the last input step (colliders skip it).
    bool pointerOverUi(int pointerId) const;
    /// Whether the UI took sample `index` of the source's list at its last input step: the
    /// collider pass, which reads the same list after it, skips those samples.
    bool sampleOverUi(size_t index) const { return index < sampleVerdicts_.size() && sampleVerdicts_[index]; }
    /// Handles pointer states now (the input step does this with the pending ones).
    void processPointers(Scene& scene, const std::vector<PointerInput>& inputs);
    /// The whole UI as screen quads, in drawing order.
    std::vector<ScreenQuad> screenQuads(Scene& scene);
    /// Draws the UI over whatever the renderer's target holds.
    void draw(Scene& scene, FrameRenderer& renderer);

    void onInput(Scene& scene) override;
    void onLateFrame(Scene& scene) override;
    void onRender(Scene& scene) override;
    void onSceneDestroyed(Scene& scene) override;

private:
    struct PointerState {
        Vec2 position;
        bool pressed = false;
        bool dragging = false;
        Vec2 pressPosition;
        std::vector<Ref<SceneObject>> hovered;  // the hit object and its ancestors
        Ref<SceneObject> pressTarget;
        /// A copy of the pressed canvas's camera, so events can point at it for the whole
        /// press even if the canvas goes meanwhile.
        std::optional<CameraView> pressCamera;
        bool overUi = false;
    };
    /// The top graphic's object under a screen point and the camera of its canvas.
    struct Hit {
        SceneObject* object = nullptr;
        std::optional<CameraView> camera;
    };
    Hit hitAt(Scene& scene, Vec2 screenPoint);
    void handle(Scene& scene, const PointerInput& input);

    std::vector<PointerInput> pending_;
    std::map<int, PointerState> pointers_;
    std::vector<bool> sampleVerdicts_;  // per sample of the source's last list: over the UI
    const PointerSource* source_ = nullptr;
    FrameRenderer* renderer_ = nullptr;
};

/// The nearest object from `object` up that has a component handling the pointer, or null.
SceneObject* pointerHandlerFor(SceneObject* object);

}  // namespace engine
