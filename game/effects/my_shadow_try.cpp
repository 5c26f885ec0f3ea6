/*
 * Supplies the wall shadow, the animation and the exit step that the base zone calls for each
 * character. The wall shadow is placed, leaned, scaled and faded from the character's offset to
 * the zone, and then animated through the base's check.
 */
#include "game/effects/my_shadow_try.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animation_controller.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/effects/character_copies.h"

namespace game {

namespace {
/// The wall shadow leans at most this many degrees either way.
constexpr float kMaxLean = 20;
}  // namespace

void MyShadowTry::ReflexWall(engine::Collider& character, engine::SceneObject& wall) {
    const engine::Vec3 z = zonePosition();
    const engine::Vec3 c = character.gameObject().transform().position();
    const float dx = std::abs(c.x - z.x);

    engine::Transform& t = wall.transform();
    // Pushed outward by half the sideways offset: 2 units right of the light gives 3 units right,
    // and 0.25 below the character.
    const engine::Vec3 at{c.x + 0.5f * (c.x - z.x), c.y - 0.125f * dx, 0};
    t.setPosition(at);
    t.setRotation(engine::Quat::euler(0, 0, std::clamp(directionAngle(c), -kMaxLean, kMaxLean)));
    // k is 1 at the light and 0 from 2 units on. The scale is thus 1 by 0.1 at the light, 1.25 by
    // 0.8 at 1 unit and 1.5 by 1.5 from 2 units.
    const float k = engine::clamp01(1 - std::min(0.5f * character_copy::planeDistance(z, c), 1.0f));
    // Below the light there is no wall behind the character to fall on.
    t.setLocalScale(c.y > z.y ? engine::Vec3{1.5f - 0.5f * k, 1.5f - 1.4f * k, 1}
                              : engine::Vec3{0, 0, 0});

    if (alfaFromDistance)
        if (auto* sprite = wall.getComponent<engine::SpriteRenderer>()) {
            const float base = clampedAlfaBase();
            const float range = character_copy::fadeRange(maxDistance);
            // Peaks at 0.9 - base when the distance is 0; it is not limited below, so it can go
            // negative.
            sprite->color.a = 0.9f * (1 - engine::clamp01(fadeDistance(c, at) / range)) - base;
        }
    animate(character.gameObject(), wall);
}

void MyShadowTry::animateCopy(engine::SceneObject& character, engine::AnimationController& copy) {
    // Dereferenced unchecked: animate calls this only after finding the character's controller.
    const auto& source = *character.getComponent<engine::AnimationController>();
    character_copy::followSpeedAndFlags(source, copy, character.compareTag("Player"));
    copy.play(source.currentStateFullPathHash(0), 0, source.currentStateNormalisedTime(0));
    character_copy::setFacing(copy, -character_copy::facing(source));
}

void MyShadowTry::afterExit(engine::SceneObject* blob) {
    if (!blob) return;
    if (auto* sprite = blob->getComponent<engine::SpriteRenderer>()) sprite->color.a = 0;
}

}  // namespace game
