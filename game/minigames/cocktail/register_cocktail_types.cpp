/*
 * Binds the glass component's settings, its OnFull event and its three callable methods to text
 * names. The current volume, the mixed colour and the active drink are not registered; they are
 * runtime state that onStart resets through ResetGame.
 */
#include "game/minigames/cocktail/register_cocktail_types.h"

#include "engine/core/component_registry.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/field_codecs.h"
#include "engine/ui/image.h"
#include "game/minigames/cocktail/cocktail.h"

namespace game {

void registerCocktailTypes(engine::ComponentRegistry& registry) {
    registry.add<Cocktail>("Cocktail")
        .field("liquid", &Cocktail::liquid)
        .field("maxVolume", &Cocktail::maxVolume)
        .field("drinks", &Cocktail::drinks)
        .field("OnFull", &Cocktail::OnFull)
        .field("Particle", &Cocktail::Particle)
        .method("StartPouring", &Cocktail::StartPouring)
        .method("StopPouring", &Cocktail::StopPouring)
        .method("ResetGame", &Cocktail::ResetGame);
}

}  // namespace game
