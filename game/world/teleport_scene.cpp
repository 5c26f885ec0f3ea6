/*
 * Carries the hero from one floor to the matching point of another and shifts the camera by the
 * same amount in x and y. A jump checks its three required references, starts the optional fade,
 * moves the hero and then the camera; without a camera the hero still moves. The fade runs on over
 * later frames as a routine, whose id is kept so that the next jump can stop it.
 */
#include "game/world/teleport_scene.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/virtual_camera.h"
#include "game/world/trigger_filters.h"

namespace game {

namespace {
/// Overlay alpha cleared per second of frame time.
constexpr float kClearRate = 4;
/// The z of a 2D camera.
constexpr float kCameraZ = -10;
}  // namespace

void TeleportScene::onTriggerEnter(engine::Collider& other) {
    if (trigger_filters::isPlayerBody(other)) TeleportToOtherFloor();
}

void TeleportScene::TeleportToOtherFloor() {
    engine::SceneObject* from = thisFloor.get();
    engine::SceneObject* to = anotherFloor.get();
    engine::SceneObject* hero = player.get();
    if (!from || !to || !hero) {
        engine::Log::warning("TeleportScene on '{}': {} not set; nobody moves", gameObject().name(),
                             !from ? "thisFloor"
                             : !to ? "anotherFloor"
                                   : "player");
        return;
    }
    if (trans) {
        // One overlay fade at a time: a second jump starts the fade over.
        if (fading) stopRoutine(fading);
        fading = startRoutine(overlayFade());
    }
    auto* camera = virtualCamera.get();
    // Both positions are read before the hero moves, because the camera's old offset, c - a, can't
    // be recovered afterwards.
    const engine::Vec3 c = camera ? camera->transform().position() : engine::Vec3{};
    const engine::Vec3 a = hero->transform().position();
    // Going through local space carries over the floors' rotation and scale too. With plain floors
    // at x 0 and x 100, a hero at x 3 lands at x 103.
    const engine::Vec3 local = from->transform().inverseTransformPoint(a);
    hero->transform().setPosition(to->transform().transformPoint(local));
    const engine::Vec3 b = hero->transform().position();
    if (!camera) {
        engine::Log::warning("TeleportScene on '{}': no virtualCamera set; the camera is not moved",
                             gameObject().name());
        return;
    }
    camera->transform().setRotation(engine::Quat::identity());
    // A camera at x 5 following that hero goes to 5 - 3 + 103 = 105.
    camera->placeAt({c.x - a.x + b.x, c.y - a.y + b.y, kCameraZ});
}

engine::Routine TeleportScene::overlayFade() {
    engine::Color color = engine::Color::white();
    if (trans) trans->color = color;
    while (color.a > 0) {
        color.a = engine::moveTowards(color.a, 0.0f, kClearRate * time().deltaTime);
        // Tested again on each pass, since the material may be cleared while the routine waits.
        if (trans) trans->color = color;
        co_await engine::nextFrame();
    }
    color.a = 0;
    if (trans) trans->color = color;
}

}  // namespace game
