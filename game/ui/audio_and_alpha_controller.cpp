/*
 * Turns a slider's value into mixer decibels, sprite alpha or game speed, and brings a remembered
 * value back on a setter's first effective call. onCreate raises the slider's event by hand, which
 * runs whichever setter the scene bound; that setter finds `once` unset, swaps in the remembered
 * value and moves the slider. Later calls take the value as it comes. `once` is a single flag per
 * component, so a second setter bound to the same component would skip its own restore.
 */
#include "game/ui/audio_and_alpha_controller.h"

#include "engine/audio/mixer_asset.h"
#include "engine/audio/sound_source.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/number_text.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/services.h"
#include "engine/render/sprite_renderer.h"
#include "engine/settings/settings_store.h"
#include "engine/ui/slider.h"
#include "game/audio/sound_switcher.h"
#include "game/ui/time_controller.h"

namespace game {

// Shared by all instances, so a slider created later starts from the opacity an earlier one left.
float AudioAndAlphaController::tentIntence = 0;

// The opacity lasts for the run of the process; the reset between tests clears it.
const bool AudioAndAlphaController::opacityResetRegistered = [] {
    engine::ProcessReset::add([] { tentIntence = 0; });
    return true;
}();

void AudioAndAlphaController::findController() {
    controller = scene().findFirst<TimeController>();
}

void AudioAndAlphaController::onCreate() {
    findController();
    if (auto* slider = getComponent<engine::Slider>())
        slider->onValueChanged.invoke(slider->value());
}

void AudioAndAlphaController::onEnable() {
    findController();
}

void AudioAndAlphaController::onDestroy() {
    // Only the controller found last is reset; the engine's own time scale is set to 1 whether or
    // not there is one.
    if (auto* c = controller.get()) c->normalTimeScale = 1;
    time().timeScale = 1;
}

void AudioAndAlphaController::moveSlider(float value) {
    if (auto* slider = getComponent<engine::Slider>()) slider->setValue(value);
}

void AudioAndAlphaController::SetVolume(float sliderValue) {
    // Returning before `once` is set leaves the restore pending, so the first call made with a
    // mixer still loads the stored volume.
    if (!audioMixer) {
        engine::Log::warning("Mixer не назначен в AudioAndAlphaController!");
        return;
    }
    auto* settings = services().get<engine::SettingsStore>();
    if (!once) {
        sliderValue = settings ? settings->getFloat(VOLUME_PARAM, 0) : 0.0f;
        // If this moves the slider, its event re-enters the setter while `once` is still false.
        // The inner call reads the same stored value, so its own move changes nothing and the
        // recursion stops there.
        moveSlider(sliderValue);
        once = true;
    }
    // A slider value of 0.5 gives -42 + 65 × 0.5 = -9.5 dB; values outside 0 to 1 are clamped here
    // but stored unclamped below.
    audioMixer->setParameter(VOLUME_PARAM, MIN_VOLUME_DB + (MAX_VOLUME_DB - MIN_VOLUME_DB) *
                                                               engine::clamp01(sliderValue));
    if (settings) settings->setFloat(VOLUME_PARAM, sliderValue);
}

void AudioAndAlphaController::SetAlpha(float sliderValue) {
    engine::SpriteRenderer* sprite = targetSprite.get();
    if (!sprite) {
        engine::Log::warning("SpriteRenderer не назначен в AudioAndAlphaController!");
        return;
    }
    if (!once) {
        sliderValue = tentIntence;
        moveSlider(sliderValue);
        once = true;
    }
    sprite->color.a = sliderValue;
    tentIntence = sliderValue;
}

void AudioAndAlphaController::SetGameSpeed(float sliderValue) {
    engine::Log::warning("Speed = {}", engine::floatText(sliderValue));
    findController();
    TimeController* c = controller.get();
    if (!c) return;
    if (!once) {
        // Inverts the speed formula below, which works because minSpeed is 1 and the range is 1
        // wide: a scale of 1.5 puts the slider at 0.5, which maps back to 1.5.
        sliderValue = engine::clamp01(c->normalTimeScale - 1);
        moveSlider(sliderValue);
        once = true;
    }
    const float speed = minSpeed + (maxSpeed - minSpeed) * engine::clamp01(sliderValue);
    if (auto* switcher = scene().findFirst<SoundSwitcher>()) {
        if (engine::SoundSource* source = switcher->audioSource.get()) {
            switcher->Pitched = false;
            source->setPitch(speed);
        }
    }
    c->normalTimeScale = speed;
}

}  // namespace game
