/*
 * Binds each component type to the name scene data uses for it, then chains its required
 * component, its fields and its callable methods onto that entry. The quoted names are separate
 * from the C++ members, so a member can be renamed freely, while a changed string no longer
 * matches scene data that uses the old one.
 */
#include "game/effects/register_glitch_helper_types.h"

#include "engine/animation/animation_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/component_registry.h"
#include "engine/scene/field_codecs.h"
#include "game/effects/glitch.h"
#include "game/effects/hide_show.h"
#include "game/effects/light_blink.h"
#include "game/effects/passive_glitch.h"
#include "game/effects/shift.h"
#include "game/effects/sorting_order_by_y.h"
#include "game/effects/sprite_to_another.h"

namespace game {

// Only the fields scene data sets are registered: the references and colours taken at start
// are taken again by every copy, and the fixed settings of PassiveGlitch stay fixed.
void registerGlitchAndHelperTypes(engine::ComponentRegistry& registry) {
    // Poyavlenie is registered as a method so that it can be called by name; the fields carry only
    // values.
    registry.add<Glitch>("Glitch")
        .require("SpriteRenderer")
        .field("lifeTime", &Glitch::lifeTime)
        .field("glitch", &Glitch::glitch)
        .field("isActive", &Glitch::isActive)
        .field("rgbColor", &Glitch::rgbColor)
        .field("interval", &Glitch::interval)
        .field("glitchFrequency", &Glitch::glitchFrequency)
        .field("glitchMagnitude", &Glitch::glitchMagnitude)
        .field("minRange", &Glitch::minRange)
        .field("maxRange", &Glitch::maxRange)
        .field("minTransparency", &Glitch::minTransparency)
        .field("maxTransparency", &Glitch::maxTransparency)
        .field("copyPosTwitch", &Glitch::copyPosTwitch)
        .field("appearanceEffect", &Glitch::appearanceEffect)
        .field("outEffect", &Glitch::outEffect)
        .field("speedBlink", &Glitch::speedBlink)
        .method("Poyavlenie", &Glitch::Poyavlenie);

    // interval, glitchFrequency, glitchMagnitude and appearanceEffect are left out, so the values
    // from the constructor hold. rgbColor, minRange, maxRange and speedBlink are also set there,
    // but scene data may replace them.
    registry.add<PassiveGlitch>("PassiveGlitch")
        .require("SpriteRenderer")
        .field("lifeTime", &PassiveGlitch::lifeTime)
        .field("glitch", &PassiveGlitch::glitch)
        .field("rgbColor", &PassiveGlitch::rgbColor)
        .field("baseSprite", &PassiveGlitch::baseSprite)
        .field("minRange", &PassiveGlitch::minRange)
        .field("maxRange", &PassiveGlitch::maxRange)
        .field("minTransparency", &PassiveGlitch::minTransparency)
        .field("maxTransparency", &PassiveGlitch::maxTransparency)
        .field("copyPosTwitch", &PassiveGlitch::copyPosTwitch)
        .field("size", &PassiveGlitch::size)
        .field("speedBlink", &PassiveGlitch::speedBlink)
        .field("glitchChance", &PassiveGlitch::glitchChance);

    // isActive gives the starting state from scene data, while Activate is the entry point for
    // calls by name.
    registry.add<Shift>("Shift")
        .require("SpriteRenderer")
        .field("lifeTime", &Shift::lifeTime)
        .field("isActive", &Shift::isActive)
        .field("interval", &Shift::interval)
        .method("Activate", &Shift::Activate);

    // No required component is declared for this type or for the ones below, unlike the three
    // sprite effects above.
    registry.add<LightBlink>("LightBlink")
        .field("maxIntensity", &LightBlink::maxIntensity)
        .field("minIntensity", &LightBlink::minIntensity)
        .field("blinkingSpeed", &LightBlink::blinkingSpeed);

    // Has no fields: the two methods are all that scene data can reach.
    registry.add<HideShow>("HideShow").method("Hide", &HideShow::Hide).method("Show", &HideShow::Show);

    // The third argument is a description of the field: the first object is the one whose
    // animation parameters are copied, the second the one that repeats the animation.
    registry.add<SpriteToAnother>("SpriteToAnother")
        .field("sourceAnimator", &SpriteToAnother::sourceAnimator,
               "Объект, с которого копируются параметры анимации")
        .field("targetAnimator", &SpriteToAnother::targetAnimator,
               "Объект, который будет повторять анимацию");

    // The order it applies is written back when a scene is laid out (the edit pass).
    registry.add<SortingOrderByY>("SortingOrderByY")
        .field("sortingOrder", &SortingOrderByY::sortingOrder)
        .editMode();
}

}  // namespace game
