/*
 * Ties a PhysicsWorld to each scene's lifetime and passes the input and physics phases on to it; a
 * scene without a world is skipped.
 */
#include "engine/physics/physics_system.h"

#include <memory>

#include "engine/core/scene.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/pointer_world.h"

namespace engine {

PhysicsSystem::PhysicsSystem(PhysicsSettings settings) : settings_(std::move(settings)) {}

void PhysicsSystem::onSceneCreated(Scene& scene) {
    // The world works on its own copy of the settings, so later changes to settings_ reach just
    // the worlds made afterwards.
    scene.services().own(std::make_shared<PhysicsWorld>(scene, settings_));
}

void PhysicsSystem::onSceneDestroyed(Scene& scene) {
    scene.services().remove<PhysicsWorld>();
}

void PhysicsSystem::onInput(Scene& scene) {
    PhysicsWorld* world = physicsWorld(scene);
    PointerSource* source = scene.context().services.get<PointerSource>();
    if (!world || !source) return;
    // A null camera is allowed: the pass then finds nothing under the pointers.
    world->pointerPass().update(*world, source->pointers(), scene.services().get<PointerToWorld>());
}

void PhysicsSystem::onPhysicsStep(Scene& scene) {
    PhysicsWorld* world = physicsWorld(scene);
    if (!world) return;
    const Time& t = scene.time();
    float step = t.inPhysicsPhase ? t.deltaTime : t.fixedDeltaTime;
    world->step(step);
}

}  // namespace engine
