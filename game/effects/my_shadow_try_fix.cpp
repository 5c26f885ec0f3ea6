/*
 * Derives the wall shadow from the floor shadow that the base zone has just updated, taking over
 * its tip, depth and colour. Both copies are then animated with a facing worked out from the
 * light's direction.
 */
#include "game/effects/my_shadow_try_fix.h"

#include "engine/animation/animation_controller.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/effects/character_copies.h"
#include "game/effects/shadow_facing.h"

namespace game {

void MyShadowTryFix::ReflexWall(engine::Collider& character, engine::SceneObject& wall) {
    // The floor shadow is looked up by the same collider; without it there is no tip to attach to,
    // and the wall shadow stays as it was.
    const FloorShadow* entry = reflexObjects.find(character);
    engine::SceneObject* floor = entry ? entry->shadow.get() : nullptr;
    if (!floor) return;
    const engine::Vec3 c = character.gameObject().transform().position();
    const engine::Transform& f = floor->transform();
    // The tip lies half the floor shadow's length along its own up axis: at length 2 it is 1 unit
    // from the centre, turned with the shadow.
    const engine::Vec3 tip = f.position() + f.rotation() * engine::Vec3{0, 0.5f * f.localScale().y, 0};
    // With the default offset 0.5 and the character at half the fade range this is 0.25, so the
    // wall shadow sits a quarter of the way from the tip to the character's height.
    const float e = wallShadowOffset *
                    engine::clamp01(character_copy::planeDistance(zonePosition(), c) /
                                    character_copy::fadeRange(maxDistance));

    engine::Transform& t = wall.transform();
    t.setPosition({tip.x + wallShadowXOffset,
                   tip.y + (c.y - tip.y) * engine::clamp01(e) + wallShadowYOffset, tip.z});
    t.setRotation(engine::Quat::identity());
    auto* sprite = wall.getComponent<engine::SpriteRenderer>();
    const auto* floorSprite = floor->getComponent<engine::SpriteRenderer>();
    if (sprite && floorSprite) sprite->color = floorSprite->color;
    animate(character.gameObject(), wall);
}

void MyShadowTryFix::animateCopy(engine::SceneObject& character,
                                 engine::AnimationController& copy) {
    const auto& source = *character.getComponent<engine::AnimationController>();
    character_copy::followSpeedAndFlags(source, copy, character.compareTag("Player"));
    const engine::Vec2 d = shadow_facing::lightDirection(character.transform(), zonePosition());
    if (auto turned = shadow_facing::shadowFacing(character_copy::facing(source), d))
        character_copy::setFacing(copy, *turned);
    // The hash is the copy's own, not the character's: playing the character's state here would
    // override the state chosen from the turned facing.
    copy.play(copy.currentStateFullPathHash(0), 0, source.currentStateNormalisedTime(0));
}

}  // namespace game
