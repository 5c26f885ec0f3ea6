/*
 * Launches a ball diagonally and, on each physics step, compares its distance from the arena's
 * centre with the two radii, mirroring its velocity at the wall. onStart finds the body and the
 * two colliders once, and the step test resolves those references again on each run, so a missing
 * one ends the test with a warning.
 */
#include "game/minigames/ball/cirkle.h"

#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/body2d.h"
#include "engine/physics/circle_collider.h"

namespace game {

namespace {

constexpr const char* kBoundaryName = "Boundary";

}  // namespace

void Cirkle::onStart() {
    rb = gameObject().getComponent<engine::Body2D>();
    circleCollider = gameObject().getComponent<engine::CircleCollider>();
    boundaryCollider = nullptr;
    // The arena is looked up by name only here, so one created or renamed later is not picked up.
    if (engine::SceneObject* boundary = scene().find(kBoundaryName))
        boundaryCollider = boundary->getComponent<engine::CircleCollider>();
    // Both axes get the full value, so the default 5 gives a speed of about 7.07 along the
    // diagonal.
    if (engine::Body2D* body = rb.get())
        body->setVelocity({speed, speed});
    else
        warnNoBody();
}

void Cirkle::onStep() {
    CheckCollisionWithBoundary();
}

void Cirkle::warnNoBody() {
    noBody_.warn(
        fmt::format("Cirkle on '{}': no Body2D; the ball does not move", gameObject().name()));
}

void Cirkle::CheckCollisionWithBoundary() {
    engine::Body2D* body = rb.get();
    engine::CircleCollider* ball = circleCollider.get();
    engine::CircleCollider* wall = boundaryCollider.get();
    if (!body) {
        warnNoBody();
        return;
    }
    if (!ball) {
        noCollider_.warn(
            fmt::format("Cirkle on '{}': no CircleCollider on the ball; it does not bounce",
                        gameObject().name()));
        return;
    }
    if (!wall) {
        noBoundary_.warn(fmt::format(
            "Cirkle on '{}': no object \"{}\" with a CircleCollider; the ball does not bounce",
            gameObject().name(), kBoundaryName));
        return;
    }
    // Radii as set, without the objects' scale.
    const float R = wall->radius();
    const float r = ball->radius();
    const engine::Vec2 c = wall->bounds().center;
    const engine::Vec3 at = transform().position();
    const engine::Vec2 offset = engine::Vec2{at.x, at.y} - c;
    const float d = offset.magnitude();
    // Touching counts as a hit: with R 5 and r 1, a ball at d 3.9 passes, while one at d 4 goes on
    // to be reflected.
    if (r + d < R) return;

    engine::Log::info("Rad{}", engine::floatText(R));
    engine::Log::info("Dist{}", engine::floatText(r + d));
    // At the very centre there is no direction to the wall: the velocity is kept.
    if (!(d > 0)) return;
    const engine::Vec2 n = offset * (1 / d);
    const engine::Vec2 v = body->velocity();
    const float along = v.x * n.x + v.y * n.y;
    // Only the part along n flips, so the speed is kept: with n (1, 0), velocity (5, 5) gives
    // along 5 and becomes (-5, 5).
    body->setVelocity(v - n * (2 * along));
}

}  // namespace game
