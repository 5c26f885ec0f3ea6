// GraphicsSettingsManager: the settings screen's vertical-sync toggle, anti-aliasing dropdown
// and render-scale slider, restored from the settings store when it starts and applied, stored
// and flushed on every change.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class ComponentRegistry;
class Dropdown;
class RenderPipelineAsset;
class Slider;
class Text;
class Toggle;
}  // namespace engine

namespace game {

void registerSettingsTypes(engine::ComponentRegistry& registry);

/// Every reference may be empty: a missing control skips its block at start, and its stored
/// value is neither applied nor written back. Multisampling is a hint the window takes when it
/// is made, so an anti-aliasing change shows from the next start (the host reads "AntiAliasing"
/// before it opens the window); vertical sync and the render scale apply at once.
class GraphicsSettingsManager : public engine::Component {
public:
    /// Settings-store keys.
    static constexpr const char* VSyncKey = "VSync";
    static constexpr const char* AAKey = "AntiAliasing";
    static constexpr const char* RenderScaleKey = "RenderScale";

    engine::Ref<engine::Toggle> vSyncToggle;
    /// Index 0 off, 1 two samples, 2 four, 3 eight.
    engine::Ref<engine::Dropdown> antiAliasingDropdown;
    engine::Ref<engine::Slider> renderScaleSlider;
    /// Shows the render scale with two decimals.
    engine::Ref<engine::Text> renderScaleValueText;
    /// Without it the render scale is neither applied nor stored.
    std::shared_ptr<engine::RenderPipelineAsset> pipelineAsset;

    /// Vertical sync on or off; stored as 1 or 0 and flushed.
    void SetVSync(bool isOn);
    /// Multisample count 2, 4 or 8 for indexes 1, 2, 3, else 0; stored and flushed.
    void SetAntiAliasing(int dropdownIndex);
    /// The pipeline's render scale as given; stored, flushed and shown.
    void SetRenderScale(float scale);

    /// A stored sample count a window can take (2, 4 or 8); anything else reads 0.
    static int validSampleCount(int samples);

    /// Restores, applies and listens to each control that is set, in the order vertical sync,
    /// anti-aliasing, render scale.
    void onStart() override;

private:
    int GetAADropdownIndex(int aaValue) const;
};

}  // namespace game
