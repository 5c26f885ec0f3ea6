// Draws the UI over the finished scene picture: the UI's own system runs early in each phase
// (its pointer pass must come before the colliders'), so its drawing is a pass of its own,
// added after the scene renderer.
#pragma once

#include "engine/core/frame_system.h"
#include "engine/render/frame_renderer.h"
#include "engine/ui/ui_system.h"

namespace app {

class UiDrawPass : public engine::FrameSystem {
public:
    UiDrawPass(engine::UiSystem& ui, engine::FrameRenderer& renderer)
        : ui_(ui), renderer_(renderer) {}
    /// Draws every canvas of the scene onto the frame the scene renderer completed.
    void onRender(engine::Scene& scene) override { ui_.draw(scene, renderer_); }

private:
    engine::UiSystem& ui_;
    engine::FrameRenderer& renderer_;
};

}  // namespace app
