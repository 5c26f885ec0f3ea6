// AudioAndAlphaController: the handler of one settings slider — the volume of one mixer
// channel, the opacity of an overlay sprite, or the game speed.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class ComponentRegistry;
class MixerAsset;
class Slider;
class SpriteRenderer;
}  // namespace engine

namespace game {

class TimeController;

void registerSettingsTypes(engine::ComponentRegistry& registry);

/// The scene binds its slider's value-changed event to one of the three setters. On creation
/// the component raises that event with the slider's value, so the setter runs at once; the
/// first call of a setter replaces the value by the remembered one (the stored volume, the
/// opacity of this run, the game speed in force) and moves the slider there, which runs the
/// setter once more inside itself with the same value. The volume is stored (not flushed); the
/// opacity lasts for the run; the game speed lives in the scene's TimeController and falls
/// back to 1 when any slider component is destroyed.
class AudioAndAlphaController : public engine::Component {
public:
    /// The mixer whose exposed parameter "SexScene" the volume setter writes.
    std::shared_ptr<engine::MixerAsset> audioMixer;
    /// The overlay sprite whose opacity the alpha setter writes.
    engine::Ref<engine::SpriteRenderer> targetSprite;

    /// -42 + 65 × clamp(v, 0, 1) dB on the mixer; the value as received goes to the settings
    /// store under "SexScene".
    void SetVolume(float sliderValue);
    /// The sprite's alpha.
    void SetAlpha(float sliderValue);
    /// Game speed 1 + clamp(v, 0, 1): the time controller's normal scale and the music pitch.
    void SetGameSpeed(float sliderValue);

    /// The last overlay opacity, for the whole run.
    static float overlayOpacity() { return tentIntence; }

    void onCreate() override;
    void onEnable() override;
    void onDestroy() override;

private:
    friend void registerSettingsTypes(engine::ComponentRegistry& registry);

    static constexpr const char* VOLUME_PARAM = "SexScene";
    static constexpr float MIN_VOLUME_DB = -42;
    static constexpr float MAX_VOLUME_DB = 23;

    /// Moves the slider on this object, if any, to `value` (its own event runs on a change).
    void moveSlider(float value);
    void findController();

    static float tentIntence;
    static const bool opacityResetRegistered;
    float minSpeed = 1;
    float maxSpeed = 2;
    engine::Ref<TimeController> controller;
    bool once = false;
};

}  // namespace game
