/*
 * Makes the skip-mode, audio and graphics settings components known to the component registry,
 * pairing text names with member pointers. The fields are the values and references a scene
 * supplies; the methods are the entry points UI events can call by name.
 */
#include "game/ui/register_settings_types.h"

#include "engine/audio/mixer_asset.h"
#include "engine/core/component_registry.h"
#include "engine/render/render_pipeline_asset.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/field_codecs.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/ui/audio_and_alpha_controller.h"
#include "game/ui/graphics_settings_manager.h"
#include "game/ui/time_controller.h"

namespace game {

void registerSettingsTypes(engine::ComponentRegistry& registry) {
    // normalTimeScale is deliberately not a scene field here: it starts at 1 and is changed while
    // the game runs. Skip is private and is reached through the friend declaration in
    // TimeController.
    registry.add<TimeController>("TimeController")
        .field("acceleratedTimeScale", &TimeController::acceleratedTimeScale)
        .field("Skip", &TimeController::Skip)
        .method("ToggleTime", &TimeController::ToggleTime);

    using A = AudioAndAlphaController;
    // The registered name is spelled out in full, so the local alias has no effect on it.
    registry.add<A>("AudioAndAlphaController")
        .field("audioMixer", &A::audioMixer)
        .field("targetSprite", &A::targetSprite)
        .method("SetVolume", &A::SetVolume)
        .method("SetAlpha", &A::SetAlpha)
        .method("SetGameSpeed", &A::SetGameSpeed);

    using G = GraphicsSettingsManager;
    registry.add<G>("GraphicsSettingsManager")
        .field("vSyncToggle", &G::vSyncToggle)
        .field("antiAliasingDropdown", &G::antiAliasingDropdown)
        .field("renderScaleSlider", &G::renderScaleSlider)
        .field("renderScaleValueText", &G::renderScaleValueText)
        .field("pipelineAsset", &G::pipelineAsset)
        .method("SetVSync", &G::SetVSync)
        .method("SetAntiAliasing", &G::SetAntiAliasing)
        .method("SetRenderScale", &G::SetRenderScale);
}

}  // namespace game
