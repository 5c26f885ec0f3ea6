/*
 * Connects three graphics controls to the render device, the pipeline asset and the settings
 * store. For each control present, onStart reads the stored value, puts it on the control, calls
 * the setter directly and only then adds the listener. From then on user changes arrive through
 * the listeners at the same setters, which apply and save the value. The restore also passes
 * through the setters, so starting the screen writes the settings too.
 */
#include "game/ui/graphics_settings_manager.h"

#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/core/services.h"
#include "engine/render/render_device.h"
#include "engine/render/render_pipeline_asset.h"
#include "engine/settings/settings_store.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace game {

int GraphicsSettingsManager::validSampleCount(int samples) {
    return samples == 2 || samples == 4 || samples == 8 ? samples : 0;
}

int GraphicsSettingsManager::GetAADropdownIndex(int aaValue) const {
    // Inverse of the shift in SetAntiAliasing: a stored 4 selects index 2, and 1 << 2 gives 4
    // again. Any other count selects index 0, off.
    switch (aaValue) {
        case 2:
            return 1;
        case 4:
            return 2;
        case 8:
            return 3;
        default:
            return 0;
    }
}

void GraphicsSettingsManager::onStart() {
    auto* settings = services().get<engine::SettingsStore>();
    // Listeners hold a handle, so a control that outlives this component calls nothing.
    engine::Ref<GraphicsSettingsManager> self(this);
    if (engine::Toggle* toggle = vSyncToggle.get()) {
        // Vertical sync defaults to on when there is no store or no stored value; a stored number
        // other than 1 counts as off.
        const int stored = settings ? settings->getInt(VSyncKey, 1) : 1;
        toggle->setIsOn(stored == 1);
        // Called explicitly because this component's listener is not attached yet, so setting the
        // toggle alone would not apply the value from here.
        SetVSync(stored == 1);
        toggle->onValueChanged.addListener([self](bool on) {
            if (auto* m = self.get()) m->SetVSync(on);
        });
    }
    if (engine::Dropdown* dropdown = antiAliasingDropdown.get()) {
        const int stored = settings ? settings->getInt(AAKey, 0) : 0;
        dropdown->setValue(GetAADropdownIndex(stored));
        // Takes the index back from the dropdown, so the applied setting matches what the control
        // shows. An unsupported stored count such as 3 becomes index 0 and is overwritten with 0.
        SetAntiAliasing(dropdown->value());
        dropdown->onValueChanged.addListener([self](int index) {
            if (auto* m = self.get()) m->SetAntiAliasing(index);
        });
    }
    if (engine::Slider* slider = renderScaleSlider.get()) {
        const float stored = settings ? settings->getFloat(RenderScaleKey, 1) : 1.0f;
        slider->setValue(stored);
        SetRenderScale(stored);
        slider->onValueChanged.addListener([self](float scale) {
            if (auto* m = self.get()) m->SetRenderScale(scale);
        });
    }
}

void GraphicsSettingsManager::SetVSync(bool isOn) {
    if (auto* device = services().get<engine::RenderDevice>()) device->setVSyncCount(isOn ? 1 : 0);
    if (auto* settings = services().get<engine::SettingsStore>()) {
        settings->setInt(VSyncKey, isOn ? 1 : 0);
        settings->save();
    }
}

void GraphicsSettingsManager::SetAntiAliasing(int dropdownIndex) {
    // Indexes 1, 2 and 3 shift to 2, 4 and 8 samples; the range check also keeps negative or
    // oversized indexes out of the shift.
    const int samples = dropdownIndex >= 1 && dropdownIndex <= 3 ? 1 << dropdownIndex : 0;
    if (auto* device = services().get<engine::RenderDevice>()) device->setMultisampleCount(samples);
    if (auto* settings = services().get<engine::SettingsStore>()) {
        settings->setInt(AAKey, samples);
        settings->save();
    }
}

void GraphicsSettingsManager::SetRenderScale(float scale) {
    // Leaves before the label is updated as well, so without an asset the slider can move while
    // the shown number stays as it was.
    if (!pipelineAsset) return;
    pipelineAsset->setRenderScale(scale);
    if (auto* settings = services().get<engine::SettingsStore>()) {
        settings->setFloat(RenderScaleKey, scale);
        settings->save();
    }
    if (engine::Text* text = renderScaleValueText.get()) text->text = engine::fixedText(scale, 2);
}

}  // namespace game
