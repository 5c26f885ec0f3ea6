/*
 * Makes three components available to scene data, each under its quoted name with its fields and,
 * for two of them, methods callable by name. Those strings have to stay equal to the ones used in
 * scenes.
 */
#include "game/effects/register_layered_types.h"

#include "dialogue/timed_event.h"
#include "engine/animation/animation_controller.h"
#include "engine/audio/sound_source.h"
#include "engine/core/component_registry.h"
#include "engine/layered/layered_model.h"
#include "engine/layered/look_at_controller.h"
#include "engine/layered/look_parameter.h"
#include "engine/render/texture.h"
#include "engine/scene/field_codecs.h"
#include "game/effects/clap_script.h"
#include "game/effects/model_texture_replacer.h"
#include "game/effects/parametr_change.h"

namespace game {

void registerLayeredTypes(engine::ComponentRegistry& registry) {
    // Clap, Claps and Clapsy are three different entries, the last a method; a scene has to use
    // the exact spelling.
    registry.add<ClapScript>("ClapScript")
        .field("speedThreshold", &ClapScript::speedThreshold)
        .field("NameTrigger", &ClapScript::NameTrigger)
        .field("previousMousePosition", &ClapScript::previousMousePosition)
        .field("mouseSpeed", &ClapScript::mouseSpeed)
        .field("Clap", &ClapScript::Clap)
        .field("Claps", &ClapScript::Claps)
        .field("Turn", &ClapScript::Turn)
        .field("Timed", &ClapScript::Timed)
        .method("Clapsy", &ClapScript::Clapsy)
        .method("NameAnim", &ClapScript::NameAnim);
    // Look and currentValue are registered, but onStart overwrites both, so values from scene data
    // last only until then. The speed and the factor bounds are constants and cannot be set from a
    // scene.
    registry.add<ParametrChange>("ParametrChange")
        .field("target", &ParametrChange::target)
        .field("minDistance", &ParametrChange::minDistance)
        .field("maxDistance", &ParametrChange::maxDistance)
        .field("Look", &ParametrChange::Look)
        .field("currentValue", &ParametrChange::currentValue);
    // Reload has to be callable by name, since the component has no start or frame step that would
    // run it.
    registry.add<ModelTextureReplacer>("ModelTextureReplacer")
        .field("model", &ModelTextureReplacer::model)
        .field("newTextures", &ModelTextureReplacer::newTextures)
        .method("Reload", &ModelTextureReplacer::Reload);
}

}  // namespace game
