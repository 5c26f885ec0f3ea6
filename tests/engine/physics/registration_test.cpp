/*
 * Loads a scene from JSON and checks that body and collider values arrive in the components, with
 * the types registered before the load and the physics system attached so that two frames can run
 * with the loaded objects.
 */
#include <gtest/gtest.h>

#include "engine/physics/body2d.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics_registration.h"
#include "engine/physics/physics_system.h"
#include "tests/support/test_world.h"

namespace {

TEST(PhysicsRegistration, SceneDataSetsBodiesAndCollidersThroughTheirSetters) {
    testing_support::TestWorld world;
    engine::PhysicsSystem physics;
    world.engine.addSystem(&physics);
    engine::registerPhysicsTypes(world.registry());
    world.loadJson(R"({"objects": [{"id": 1, "name": "Hero", "components": [
        {"type": "Body2D", "bodyType": "Kinematic", "gravityScale": 0, "freezeRotation": true},
        {"type": "BoxCollider", "size": [0.5, 1], "offset": [0, 0.25], "isTrigger": true,
         "material": {"friction": 0, "bounciness": 1}},
        {"type": "CapsuleCollider", "size": [0.4, 0.9], "direction": "Horizontal"}]}]})");
    auto* hero = world.scene().find("Hero");
    auto* body = hero->getComponent<engine::Body2D>();
    auto* box = hero->getComponent<engine::BoxCollider>();
    auto* capsule = hero->getComponent<engine::CapsuleCollider>();
    // Stops here on a missing component, since the checks below go through these pointers.
    ASSERT_TRUE(body && box && capsule);
    EXPECT_EQ(hero->getComponents<engine::Body2D>().size(), 1u)
        << "the file's body serves as the colliders' body";
    EXPECT_EQ(body->bodyType(), engine::BodyType::Kinematic);
    EXPECT_EQ(body->gravityScale(), 0.0f);
    EXPECT_TRUE(body->freezeRotation());
    EXPECT_EQ(box->size(), engine::Vec2(0.5f, 1));
    EXPECT_EQ(box->offset(), engine::Vec2(0, 0.25f));
    EXPECT_TRUE(box->isTrigger());
    EXPECT_EQ(box->material().bounciness, 1.0f);
    EXPECT_EQ(capsule->direction(), engine::CapsuleDirection::Horizontal);
    world.frames(2);
    // The system is a local declared after world, so it is destroyed first; taking it out here
    // keeps the engine from holding a pointer to a dead object.
    world.engine.removeSystem(&physics);
}

}  // namespace
