/*
 * Feeds invalid values into bodies, colliders and the collision matrix and checks that they are
 * refused or corrected with a counted log message, while the simulation carries on. The tests
 * share a pattern: build objects, start a log capture, make the bad write, step, then compare the
 * state with the last valid one. The capture starts after the setup so that it counts only what
 * the write and the following steps report. A step lasts 0.02 s, from which the expected positions
 * follow.
 */
#include <cmath>
#include <functional>
#include <limits>

#include "engine/core/log.h"
#include "physics_fixture.h"

namespace physics_test {
namespace {

using engine::BodyType;
using engine::LogLevel;
using engine::Vec2;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST_F(PhysicsTest, NonFiniteInputNeverReachesBox2d) {
    // The write gets both the body and its collider, and each case uses one of them. All cases can
    // then share the same setup and the same checks.
    struct Case {
        const char* name;
        std::function<void(engine::Body2D&, engine::BoxCollider&)> write;
    };
    const Case cases[] = {
        {"velocity",
         [](auto& b, auto&) {
             b.setVelocity({kNaN, 0});
         }},
        {"position",
         [](auto& b, auto&) {
             b.setPosition({0, kInf});
         }},
        {"rotation", [](auto& b, auto&) { b.setRotation(kNaN); }},
        {"angular velocity", [](auto& b, auto&) { b.setAngularVelocity(-kInf); }},
        {"move target",
         [](auto& b, auto&) {
             b.movePosition({kNaN, kNaN});
         }},
        {"force",
         [](auto& b, auto&) {
             b.addForce({kInf, 0});
         }},
        {"impulse",
         [](auto& b, auto&) {
             b.addForce({0, kNaN}, engine::ForceMode::Impulse);
         }},
        {"gravity scale", [](auto& b, auto&) { b.setGravityScale(kNaN); }},
        {"mass", [](auto& b, auto&) { b.setMass(kNaN); }},
        {"size",
         [](auto&, auto& box) {
             box.setSize({kNaN, 1});
         }},
        {"offset",
         [](auto&, auto& box) {
             box.setOffset({kInf, 0});
         }},
        {"material",
         [](auto&, auto& box) {
             box.setMaterial({kNaN, 0});
         }},
        {"transform position",
         [](auto& b, auto&) {
             b.gameObject().transform().setPosition({kNaN, 0, 0});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshScene();
        engine::Body2D* body = boxBody("Crate", {1, 2}, BodyType::Dynamic);
        // Without gravity and with a steady velocity of (1, 0), each step moves the crate by
        // exactly 0.02 to the right. Any other movement after the bad write shows that something
        // of it got through.
        body->setGravityScale(0);
        body->setVelocity({1, 0});
        auto* box = body->gameObject().getComponent<engine::BoxCollider>();
        // One good step first, so that the body has been simulated and has a valid state to fall
        // back on.
        step();
        Vec2 before = body->position();
        engine::LogCapture capture;
        c.write(*body, *box);
        step();
        // The count is taken after the step, because a bad transform may be noticed only when the
        // step reads it. It must be exactly one: the setter and the step may not both report the
        // same value.
        EXPECT_EQ(capture.count(LogLevel::Error, "'Crate'"), 1);
        // The body carries on from its last valid state.
        EXPECT_NEAR(body->position().x, before.x + 0.02f, 1e-5f);
        EXPECT_NEAR(body->position().y, before.y, 1e-5f);
        EXPECT_EQ(body->velocity(), (Vec2{1, 0}));
        EXPECT_EQ(box->size(), (Vec2{1, 1}));
        EXPECT_TRUE(std::isfinite(body->gameObject().transform().position().x));
        EXPECT_TRUE(std::isfinite(body->rotation()));
    }
}

TEST_F(PhysicsTest, NonPositiveMassIsRefused) {
    engine::Body2D* body = boxBody("Crate", {0, 0}, BodyType::Dynamic);
    engine::LogCapture capture;
    body->setMass(0);
    body->setMass(-2);
    EXPECT_EQ(capture.count(LogLevel::Error, "'Crate'"), 2);
    // Both refused values leave the mass at 1, and 0 counts as refused just like a negative one.
    EXPECT_EQ(body->mass(), 1.0f);
}

TEST_F(PhysicsTest, SmallSizesAreRaisedToTheMinimumWithOneWarningPerCollider) {
    engine::BoxCollider* box = zone("Box", {0, 0}, {1, 1});
    auto* circle = object("Ball", {5, 0}).addComponent<engine::CircleCollider>();
    auto* capsule = object("Pill", {-5, 0}).addComponent<engine::CapsuleCollider>();
    engine::LogCapture capture;
    // Fifteen bad writes in all, yet three warnings: one for each collider, not one for each call
    // or step.
    for (int i = 0; i < 5; ++i) {
        // Components may write their sizes every step; a zero is a legal default.
        box->setSize({0, -1});
        circle->setRadius(0);
        capsule->setSize({-3, 0});
        step();
    }
    EXPECT_EQ(capture.count(LogLevel::Warning), 3);
    EXPECT_EQ(capture.count(LogLevel::Warning, "'Box'"), 1);
    // The width of 0 and the height of -1 are raised separately, and a negative size is not turned
    // into a positive one: -1 becomes the minimum, not 1.
    EXPECT_EQ(box->size(), (Vec2{engine::kMinimumColliderSize, engine::kMinimumColliderSize}));
    EXPECT_EQ(circle->radius(), engine::kMinimumColliderSize);
    // The tiny shapes are still real shapes.
    EXPECT_EQ(world->overlapPoint({0, 0}), box);
    EXPECT_EQ(world->overlapPoint({5, 0}), circle);
    EXPECT_EQ(world->overlapPoint({-5, 0}), capsule);
}

TEST_F(PhysicsTest, ZeroScaleStillBuildsAValidShape) {
    engine::SceneObject& flat = object("Flat", {0, 0});
    // The vertical scale of 0 flattens the 2 × 2 box to a height of 0, although its own size is
    // valid. The minimum must therefore be applied after scaling, not just in setSize.
    flat.transform().setLocalScale({1, 0, 1});
    auto* box = flat.addComponent<engine::BoxCollider>();
    box->setSize({2, 2});
    engine::Body2D* crate = boxBody("Crate", {0, 3}, BodyType::Dynamic, {0.5f, 0.5f});
    // 100 steps are 2 s, while falling 3 units takes about 0.8 s, so the crate has time to land
    // and settle. Its centre then rests half its height, 0.25, above the thin floor; on an
    // unflattened box it would rest near 1.25.
    step(100);
    // The flattened box is a thin floor the crate lands on, not a hole or a 2 × 2 block.
    EXPECT_NEAR(crate->position().y, 0.25f, 0.05f);
    EXPECT_NEAR(box->bounds().size.y, engine::kMinimumColliderSize, 1e-6f);
}

TEST_F(PhysicsTest, BodiesWithoutAPhysicsWorldSayWhy) {
    engine::Engine bare;
    auto made = bare.makeScene("NoPhysics");
    // The pointer is taken before the scene is moved into the engine; afterwards the local owner
    // is empty.
    engine::Scene* s = made.get();
    bare.setScene(std::move(made));
    engine::LogCapture capture;
    engine::SceneObject& o = s->createObject("Lonely");
    auto* body = o.addComponent<engine::Body2D>();
    o.addComponent<engine::BoxCollider>();
    body->setVelocity({1, 0});
    bare.runFrame(0.02f);
    // The object has two physics components, a body and a collider, and the log must name it
    // twice. The velocity is still stored and readable, even with nothing to simulate it.
    EXPECT_EQ(capture.count(LogLevel::Error, "'Lonely'"), 2);
    EXPECT_EQ(body->velocity(), (Vec2{1, 0}));
}

TEST_F(PhysicsTest, CollisionMatrixRefusesLayersOutOfRange) {
    engine::LogCapture capture;
    world->collisionMatrix().setCollides(3, 40, false);
    EXPECT_EQ(capture.count(LogLevel::Error, "40"), 1);
    // The refused pair must not end up on a neighbouring layer: 40 cut down to 31 would have
    // switched off this pair.
    EXPECT_TRUE(world->collisionMatrix().collides(3, 31));
}

}  // namespace
}  // namespace physics_test

namespace physics_test {
namespace {

TEST_F(PhysicsTest, ASecondBodyOnOneObjectIsRefusedAndInert) {
    engine::Body2D* first = boxBody("Crate", {0, 0}, engine::BodyType::Dynamic);
    engine::LogCapture capture;
    auto* second = first->gameObject().addComponent<engine::Body2D>();
    EXPECT_EQ(capture.count(engine::LogLevel::Error, "'Crate'"), 1);
    // Were the second body live, this would carry the object to the right. The x position checked
    // below must stay at 0 while the first body falls as usual.
    second->setVelocity({5, 0});
    step(5);
    EXPECT_LT(first->position().y, 0.0f);  // the first still falls
    EXPECT_NEAR(first->position().x, 0.0f, 1e-6f);
    freshScene();  // the world goes while the refused body is torn down: nothing dangles
}

}  // namespace
}  // namespace physics_test
