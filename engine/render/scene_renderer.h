// SceneRenderer: the frame loop's render system — camera brains after the late updates, every
// camera drawn at the render step, the finished frame shown at the end of the frame.
#pragma once

#include <memory>

#include "engine/core/frame_system.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/render_device.h"
#include "engine/render/render_pipeline_asset.h"

namespace engine {

class Camera;
class Scene;

/// Registered with the engine as a FrameSystem and as a process-wide service, so components reach
/// it through `services().get<SceneRenderer>()` (on-demand camera renders).
class SceneRenderer : public FrameSystem {
public:
    explicit SceneRenderer(RenderDevice& device) : device_(device), frame_(device) {}

    /// Step 6: every camera brain chooses its virtual camera and places its camera.
    void onLateFrame(Scene& scene) override;
    /// Step 7: renderScene.
    void onRender(Scene& scene) override { renderScene(scene); }
    /// Step 8: the finished frame goes to the window.
    void onEndOfFrame(Scene&) override { device_.present(); }

    /// Draws the scene: cameras with a target texture first, then the screen's cameras, each
    /// group in increasing depth; a scene without a camera shows black. The frame stays readable
    /// for captures until the next call.
    void renderScene(Scene& scene);
    /// Draws one camera now, into its target texture or the screen.
    void renderCamera(Camera& camera);
    /// Gathers what the scene draws: enabled renderers, emitters and draw sources on active
    /// objects, masks and lights.
    static void collect(const Scene& scene, FrameContent& out);

    /// The render-pipeline settings to draw with (null: the device's own render scale stays);
    /// their render scale reaches the device at the start of every scene render.
    void setPipeline(std::shared_ptr<RenderPipelineAsset> pipeline) {
        pipeline_ = std::move(pipeline);
    }
    const std::shared_ptr<RenderPipelineAsset>& pipeline() const { return pipeline_; }

    RenderDevice& device() { return device_; }
    FrameRenderer& frameRenderer() { return frame_; }
    /// Sprites drawn by the last camera pass.
    const DrawStats& lastStats() const { return frame_.lastStats(); }

private:
    void drawCamera(Camera& camera, const FrameContent& content);

    RenderDevice& device_;
    FrameRenderer frame_;
    FrameContent content_;
    std::shared_ptr<RenderPipelineAsset> pipeline_;
};

}  // namespace engine
