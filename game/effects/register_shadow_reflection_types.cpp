/*
 * Registers the two light zones through one shared helper, so their common fields keep the same
 * names and order, and then the reflection types one by one. The quoted names are what scene data
 * refers to.
 */
#include "game/effects/register_shadow_reflection_types.h"

#include "engine/core/component_registry.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/field_codecs.h"
#include "game/effects/gpt_reflex.h"
#include "game/effects/mirror_fix.h"
#include "game/effects/mirror_reflex.h"
#include "game/effects/my_shadow_try.h"
#include "game/effects/my_shadow_try_fix.h"
#include "game/effects/ymirror.h"

namespace game {

namespace {

/// The fields both light zones share, in their order.
template <typename Zone>
engine::ComponentRegistry::Builder<Zone> shadowZoneFields(
    engine::ComponentRegistry::Builder<Zone> builder) {
    // The member pointers name ShadowZone, the base of both zones, so one list serves either type.
    // The builder is returned so that the caller can chain its own fields.
    return builder.field("alfaFromDistance", &ShadowZone::alfaFromDistance)
        .field("alfaFromDistanceOnlyY", &ShadowZone::alfaFromDistanceOnlyY)
        .field("maxDistance", &ShadowZone::maxDistance)
        .field("alfaBase", &ShadowZone::alfaBase)
        .field("primer", &ShadowZone::primer);
}

}  // namespace

void registerShadowAndReflectionTypes(engine::ComponentRegistry& registry) {
    shadowZoneFields(registry.add<MyShadowTryFix>("MyShadowTryFix"))
        .field("wallShadowOffset", &MyShadowTryFix::wallShadowOffset)
        .field("wallShadowXOffset", &MyShadowTryFix::wallShadowXOffset)
        .field("wallShadowYOffset", &MyShadowTryFix::wallShadowYOffset);
    // The returned builder is dropped because this zone adds no fields to the shared ones.
    shadowZoneFields(registry.add<MyShadowTry>("MyShadowTry"));

    registry.add<GPTReflex>("GPTReflex")
        .field("alfaFromDistance", &GPTReflex::alfaFromDistance)
        .field("alfaFromDistanceOnlyY", &GPTReflex::alfaFromDistanceOnlyY)
        .field("maxDistance", &GPTReflex::maxDistance)
        .field("alfaBase", &GPTReflex::alfaBase);

    // Listed by hand although the names match the light zones': this class derives from
    // BodyCopyZone, not ShadowZone, so the helper's pointers do not fit.
    registry.add<MirrorReFLEX>("MirrorReFLEX")
        .field("alfaFromDistance", &MirrorReFLEX::alfaFromDistance)
        .field("alfaFromDistanceOnlyY", &MirrorReFLEX::alfaFromDistanceOnlyY)
        .field("maxDistance", &MirrorReFLEX::maxDistance)
        .field("alfaBase", &MirrorReFLEX::alfaBase);

    registry.add<Ymirror>("Ymirror").field("primer", &Ymirror::primer);

    // No fields: chars is filled while the game runs, by bodies entering and leaving.
    registry.add<MirrorFix>("MirrorFix");
}

}  // namespace game
