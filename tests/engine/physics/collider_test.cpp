/*
 * Checks which body a collider attaches to, how its shape and bounds follow size, offset, scale
 * and hierarchy, and how a trigger circle can serve as the wall of an arena. The tests build
 * objects through the PhysicsTest fixture, advance time with step() at 0.02 s a frame, then
 * compare the collider's own answers with queries on the world. Expected positions are velocity
 * times 0.02 times the number of frames. The table-driven tests start each case with freshScene(),
 * so every case must create its objects anew.
 */
#include <cmath>

#include "engine/core/log.h"
#include "physics_fixture.h"

namespace physics_test {
namespace {

using engine::BodyType;
using engine::Vec2;

// Middle has a body of its own, so Leaf must attach to inner even though Outer sits further up the
// same chain. Loose has no body on itself or above it and reports null.
TEST_F(PhysicsTest, ColliderRidesOnTheNearestBodyUpTheHierarchy) {
    engine::Body2D* outer = boxBody("Outer", {0, 10}, BodyType::Kinematic);
    engine::SceneObject& middle = object("Middle", {0, 10}, &outer->gameObject());
    auto* inner = middle.addComponent<engine::Body2D>();
    inner->setBodyType(BodyType::Kinematic);
    engine::SceneObject& leaf = object("Leaf", {2, 10}, &middle);
    auto* leafBox = leaf.addComponent<engine::BoxCollider>();
    auto* loose = object("Loose", {-4, 0}).addComponent<engine::CircleCollider>();
    step();
    EXPECT_EQ(leafBox->attachedBody(), inner);
    EXPECT_EQ(loose->attachedBody(), nullptr);
    // The leaf moves with its body.
    inner->setVelocity({0, -5});
    // Ten frames of 0.02 s at -5 units per second lower the leaf by 1, from y = 10 to y = 9.
    step(10);
    EXPECT_EQ(world->overlapPoint({2, 9}), leafBox);
    EXPECT_NEAR(leaf.transform().position().y, 9.0f, 1e-4f);
}

TEST_F(PhysicsTest, ReparentedColliderRidesItsNewBody) {
    engine::Body2D* left = boxBody("Left", {-5, 0}, BodyType::Kinematic);
    engine::Body2D* right = boxBody("Right", {5, 0}, BodyType::Kinematic);
    engine::SceneObject& tag = object("Tag", {-5, 2}, &left->gameObject());
    auto* box = tag.addComponent<engine::BoxCollider>();
    step();
    EXPECT_EQ(box->attachedBody(), left);
    // Passing false keeps the local position (0, 2) rather than the world position, so the tag
    // jumps from (-5, 2) to (5, 2).
    tag.transform().setParent(&right->gameObject().transform(), false);
    EXPECT_EQ(box->attachedBody(), right);  // known at once, before the next step
    right->setVelocity({0, 1});
    step(10);
    EXPECT_EQ(world->overlapPoint({5, 2.2f}), box);  // local (0, 2) under Right, moved up 0.2
    // Left's own box reaches up to y = 0.5, so a hit at y = 2 could come only from a shape left
    // behind by the move.
    EXPECT_EQ(world->overlapPoint({-5, 2}), nullptr);
}

TEST_F(PhysicsTest, AddingAndRemovingABodyMovesItsColliders) {
    engine::SceneObject& crate = object("Crate", {0, 5});
    auto* box = crate.addComponent<engine::BoxCollider>();
    step();
    EXPECT_EQ(box->attachedBody(), nullptr);
    auto* body = crate.addComponent<engine::Body2D>();
    // Attachment changes as soon as the body is added, with no step in between.
    EXPECT_EQ(box->attachedBody(), body);
    step(10);
    EXPECT_LT(body->position().y, 5.0f);
    float y = body->position().y;
    EXPECT_EQ(world->overlapPoint({0, y}), box);  // the shape falls with the body
    scene->destroy(*body);
    step();  // destroyed at the end of this frame
    EXPECT_EQ(box->attachedBody(), nullptr);
    // Read again because the crate may still have fallen during the frame in which its body was
    // destroyed. From here on the height must stay the same.
    y = crate.transform().position().y;
    step(5);
    EXPECT_EQ(world->overlapPoint({0, y}), box);  // static where the object stands
    EXPECT_NEAR(crate.transform().position().y, y, 1e-5f);
}

TEST_F(PhysicsTest, ChangesAtRunTimeTakeEffectOnTheNextStep) {
    struct Case {
        const char* name;
        std::function<void(engine::BoxCollider&)> change;
        // A point outside the initial 1 x 1 box, which ends at x = 0.5, but covered after the
        // change. Width 4 reaches x = 2 and so covers 1.8; a scale of 5 reaches 2.5 and covers
        // 2.2.
        Vec2 newlyInside;
    };
    const Case cases[] = {
        {"size",
         [](auto& b) {
             b.setSize({4, 1});
         },
         {1.8f, 0}},
        {"offset",
         [](auto& b) {
             b.setOffset({3, 0});
         },
         {3, 0}},
        {"object scale",
         [](auto& b) {
             b.transform().setLocalScale({5, 1, 1});
         },
         {2.2f, 0}},
        {"parent scale",
         [](auto& b) {
             b.transform().parent()->setLocalScale({5, 1, 1});
         },
         {2.2f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshScene();
        engine::SceneObject& holder = object("Holder");
        engine::Body2D* body = boxBody("Hero", {0, 0}, BodyType::Kinematic);
        // Holder stays at the origin with scale 1, so this leaves Hero in place and merely gives
        // the "parent scale" case a parent to stretch.
        body->gameObject().transform().setParent(&holder.transform());
        auto* box = body->gameObject().getComponent<engine::BoxCollider>();
        auto* probe = zone("Probe", c.newlyInside, {0.1f, 0.1f});
        record(probe->gameObject());
        step();
        // An empty log here proves that the box did not touch the probe beforehand, so the later
        // enter must come from the change.
        EXPECT_EQ(hooksOf("Probe"), "");
        c.change(*box);
        step();
        // Enter and the first stay arrive in the same frame, so a single step yields both.
        EXPECT_EQ(hooksOf("Probe"), "enter stay");
        EXPECT_TRUE(box->overlapPoint(c.newlyInside));
    }
}

TEST_F(PhysicsTest, ShapesAndBoundsFollowSizeOffsetAndScale) {
    struct Case {
        const char* name;
        std::function<engine::Collider*(engine::SceneObject&)> make;
        Vec2 scale;
        // World-space values for an object standing at (10, 0), with offset and scale already
        // applied.
        Vec2 boundsCenter, boundsSize;
        std::vector<Vec2> inside, outside;
    };
    const Case cases[] = {
        {"box with offset",
         [](auto& o) {
             // The parameter is auto&, so its type is dependent and the template keyword is needed
             // to call a member template with explicit arguments.
             auto* b = o.template addComponent<engine::BoxCollider>();
             b->setSize({2, 1});
             b->setOffset({1, 0});
             return b;
         },
         {1, 1},
         {11, 0},
         {2, 1},
         {{10.1f, 0.4f}, {11.9f, -0.4f}},
         {{9.9f, 0}, {11, 0.6f}}},
        {"circle on a scaled object takes the larger scale",
         [](auto& o) {
             // The radius takes the larger scale factor, 0.5 * 3 = 1.5, which gives bounds of 3 x
             // 3. The offset is scaled per axis, so x moves by 1 * 2 and the centre lands at 12.
             auto* c = o.template addComponent<engine::CircleCollider>();
             c->setRadius(0.5f);
             c->setOffset({1, 0});
             return c;
         },
         {2, 3},
         {12, 0},
         {3, 3},
         {{12, 1.4f}, {10.6f, 0}},
         {{12, 1.6f}, {13.6f, 0}}},
        {"vertical capsule",
         [](auto& o) {
             // The caps have radius 0.5 and centres at y = 1 and y = -1. The outside point (10.45,
             // 1.4) lies within the bounds but is about 0.6 from the upper cap's centre, so it
             // tells a capsule from a box.
             auto* c = o.template addComponent<engine::CapsuleCollider>();
             c->setSize({1, 3});
             return c;
         },
         {1, 1},
         {10, 0},
         {1, 3},
         {{10, 1.45f}, {10.45f, 0}},
         {{10.45f, 1.4f}, {10, 1.55f}}},
        {"horizontal capsule",
         [](auto& o) {
             auto* c = o.template addComponent<engine::CapsuleCollider>();
             c->setSize({3, 1});
             c->setDirection(engine::CapsuleDirection::Horizontal);
             return c;
         },
         {1, 1},
         {10, 0},
         {3, 1},
         {{11.45f, 0}, {10, 0.45f}},
         {{11.4f, 0.45f}, {11.55f, 0}}},
        {"capsule not longer than wide is a circle",
         [](auto& o) {
             // With no direction set the capsule is vertical, and a height of 1 is less than the
             // width of 2. The width wins: radius 1 and bounds 2 x 2. The point (10.8, 0.8) is
             // about 1.13 from the centre, inside the bounds but outside the circle.
             auto* c = o.template addComponent<engine::CapsuleCollider>();
             c->setSize({2, 1});
             return c;
         },
         {1, 1},
         {10, 0},
         {2, 2},
         {{10, 0.95f}},
         {{10.8f, 0.8f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshScene();
        engine::SceneObject& o = object("Shape", {10, 0});
        o.transform().setLocalScale({c.scale.x, c.scale.y, 1});
        engine::Collider* collider = c.make(o);
        step();
        engine::Bounds b = collider->bounds();
        EXPECT_NEAR(b.center.x, c.boundsCenter.x, 1e-4f);
        EXPECT_NEAR(b.center.y, c.boundsCenter.y, 1e-4f);
        EXPECT_NEAR(b.size.x, c.boundsSize.x, 1e-4f);
        EXPECT_NEAR(b.size.y, c.boundsSize.y, 1e-4f);
        for (Vec2 p : c.inside) {
            EXPECT_TRUE(collider->overlapPoint(p)) << p.x << "," << p.y;
            // The shape held by the world must agree with the collider's own test, point by point.
            EXPECT_EQ(world->overlapPoint(p), collider) << p.x << "," << p.y;
        }
        for (Vec2 p : c.outside) {
            EXPECT_FALSE(collider->overlapPoint(p)) << p.x << "," << p.y;
            EXPECT_EQ(world->overlapPoint(p), nullptr) << p.x << "," << p.y;
        }
    }
}

// radius() returns the unscaled 2.5, while bounds() includes the scale: 2.5 * 4 = 10, so the width
// is 20. Both are read without running a step.
TEST_F(PhysicsTest, CircleReportsItsRadiusAsSetWhateverTheScale) {
    engine::SceneObject& o = object("Boundary", {3, 4});
    o.transform().setLocalScale({4, 4, 1});
    auto* circle = o.addComponent<engine::CircleCollider>();
    circle->setRadius(2.5f);
    EXPECT_EQ(circle->radius(), 2.5f);
    EXPECT_EQ(circle->bounds().center, (Vec2{3, 4}));
    EXPECT_NEAR(circle->bounds().size.x, 20.0f, 1e-4f);
}

/// Reflects its body's velocity off the inside of a circular arena each step.
class ArenaBall : public engine::Component {
public:
    // Must be set before the first step, since onStep() uses it without a null check.
    engine::CircleCollider* arena = nullptr;
    int bounces = 0;
    void onStep() override {
        auto* body = getComponent<engine::Body2D>();
        float R = arena->radius();
        float r = getComponent<engine::CircleCollider>()->radius();
        Vec2 c = arena->bounds().center;
        Vec2 p = transform().position().xy();
        float d = (p - c).magnitude();
        // The ball is still clear of the wall. With the arena's radius larger than the ball's,
        // passing this line also means d is above zero, so the division below is valid.
        if (r + d < R) return;
        Vec2 n = (p - c) / d;
        Vec2 v = body->velocity();
        // Mirrors the velocity about the wall's normal, which keeps its length. For v = (5, 5) and
        // n = (0.707, 0.707) the dot product is 7.07, and the result is (-5, -5).
        body->setVelocity(v - n * (2 * engine::dot(v, n)));
        ++bounces;
    }
};

TEST_F(PhysicsTest, BallReflectedInsideATriggerArenaKeepsItsSpeed) {
    // The arena's collider is only the wall of the test: as a trigger it never collides.
    auto* arena = object("Boundary", {1, 1}).addComponent<engine::CircleCollider>();
    arena->setRadius(3);
    arena->setTrigger(true);
    engine::SceneObject& ball = object("Ball", {1, 1});
    auto* body = ball.addComponent<engine::Body2D>();
    // Without gravity, nothing but the reflection changes the velocity, so the speed can be
    // compared with its starting value.
    body->setGravityScale(0);
    ball.addComponent<engine::CircleCollider>()->setRadius(0.25f);
    auto* logic = ball.addComponent<ArenaBall>();
    logic->arena = arena;
    body->setVelocity({5, 5});
    step(400);
    EXPECT_GT(logic->bounces, 3);
    EXPECT_NEAR(body->velocity().magnitude(), std::sqrt(50.0f), 1e-3f);
    // The ball covers about 0.14 units a frame and turns once its centre is 2.75 or more from the
    // middle, so it overshoots to less than 2.9.
    EXPECT_LT((ball.transform().position().xy() - Vec2{1, 1}).magnitude(), 3.0f);
}

}  // namespace
}  // namespace physics_test
