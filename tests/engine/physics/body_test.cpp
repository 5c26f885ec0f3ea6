/*
 * Checks how a body's pose and velocity travel between its setters, the object's transform and the
 * simulation. A step takes in transform writes and planned moves, simulates 0.02 s, and writes the
 * new pose back to the transform, also below moved or turned parents. Most tests switch gravity
 * off, so that the expected values follow from velocity times time. Cases in a loop call
 * freshScene first, which keeps bodies of earlier cases from colliding with the new ones.
 */
#include <cmath>

#include "physics_fixture.h"

namespace physics_test {
namespace {

using engine::BodyType;
using engine::Vec2;
using engine::Vec3;

TEST_F(PhysicsTest, DynamicBodyFallsUnderWorldGravityAndWritesItsPoseBack) {
    engine::Body2D* body = boxBody("Crate", {0, 10}, BodyType::Dynamic);
    step(10);
    // Ten steps of 0.02 s make 0.2 s, so the speed is -9.81 × 0.2 = -1.962.
    EXPECT_NEAR(body->velocity().y, -9.81f * 0.2f, 1e-3f);
    EXPECT_LT(body->position().y, 10.0f);
    EXPECT_FLOAT_EQ(body->gameObject().transform().position().y, body->position().y);
}

/// In each step, moves its body with movePosition and then writes a velocity, as a
/// character controller does.
class MoveThenSetVelocity : public engine::Component {
public:
    // Not owned, and set by the test before the first step, as onStep uses it without a check.
    engine::Body2D* body = nullptr;
    Vec2 target;
    Vec2 velocityAfter;
    bool active = true;
    void onStep() override {
        if (!active) return;
        // The order matters for the test: the velocity comes second, so it would replace the move
        // if the move were carried out merely by setting a velocity.
        body->movePosition(target);
        body->setVelocity(velocityAfter);
    }
};

TEST_F(PhysicsTest, MovePositionArrivesInOneStepAndWinsOverALaterVelocity) {
    // The target is also the exact end position, since the body starts at the origin. Gravity and
    // the push act in the same step and may not shift it.
    struct Case {
        const char* name;
        BodyType type;
        float gravityScale;
        Vec2 target;
        Vec2 velocityAfter;
        Vec2 pushEachStep;  // a force added in the same step
    };
    const Case cases[] = {
        {"dynamic under gravity", BodyType::Dynamic, 1, {0.3f, 0.1f}, {0, 0}, {}},
        {"dynamic with strong gravity and a force",
         BodyType::Dynamic,
         5,
         {-0.2f, 0.4f},
         {0, 0},
         {3, 7}},
        {"dynamic with a velocity written after", BodyType::Dynamic, 1, {0.1f, 0}, {4, 0}, {}},
        {"kinematic", BodyType::Kinematic, 1, {0.25f, -0.25f}, {0, 0}, {}},
        {"farther than Box2D moves in a step", BodyType::Dynamic, 1, {5, 3}, {0, 0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshScene();
        engine::Body2D* body = boxBody("Hero", {0, 0}, c.type, {0.5f, 0.5f});
        body->setGravityScale(c.gravityScale);
        auto* mover = body->gameObject().addComponent<MoveThenSetVelocity>();
        mover->body = body;
        mover->target = c.target;
        mover->velocityAfter = c.velocityAfter;
        // The force is added before the step so that it acts during the move. It belongs to this
        // one step, and the cases without a push add none.
        if (c.pushEachStep != Vec2{}) body->addForce(c.pushEachStep);
        step();
        // Exact equality, not a tolerance: the body must be put on the target itself, without the
        // rounding left by computing a speed and integrating it. The transform has to agree
        // exactly too.
        EXPECT_EQ(body->position(), c.target);
        EXPECT_EQ(body->gameObject().transform().position().xy(), c.target);
        // The velocity written after the move is the body's velocity from now on.
        EXPECT_EQ(body->velocity(), c.velocityAfter);
    }
}

TEST_F(PhysicsTest, MovePositionTwiceBeforeAStepUsesTheLast) {
    engine::Body2D* body = boxBody("Hero", {0, 0}, BodyType::Kinematic, {0.5f, 0.5f});
    body->movePosition({1, 0});
    // The second call replaces the first. If the two moves added up, the body would end at (1, 1).
    body->movePosition({0, 1});
    step();
    EXPECT_EQ(body->position(), (Vec2{0, 1}));
}

TEST_F(PhysicsTest, TransformWritesTeleportTheBody) {
    // The expected pose is in world space, while several writes touch a parent. With the hero 1
    // unit to the right of its parent, moving the parent to (10, 0) gives (11, 0), and turning it
    // by 90 degrees gives (0, 1) with the hero turned as well.
    struct Case {
        const char* name;
        std::function<void(engine::SceneObject& parent, engine::SceneObject& hero,
                           engine::Body2D& body)>
            write;
        Vec2 expected;
        float expectedDegrees;
    };
    const Case cases[] = {
        {"own position",
         [](auto&, auto& hero, auto&) {
             hero.transform().setPosition({4, 2, 0});
         },
         {4, 2},
         0},
        {"own rotation",
         [](auto&, auto& hero, auto&) {
             hero.transform().setEulerAngles({0, 0, 30});
         },
         {1, 0},
         30},
        {"through the body",
         [](auto&, auto&, auto& body) {
             body.setPosition({-3, 5});
         },
         {-3, 5},
         0},
        {"parent moved",
         [](auto& parent, auto&, auto&) {
             parent.transform().setPosition({10, 0, 0});
         },
         {11, 0},
         0},
        {"parent turned",
         [](auto& parent, auto&, auto&) {
             parent.transform().setEulerAngles({0, 0, 90});
         },
         {0, 1},
         90},
        {"re-parented keeping the local pose",
         [](auto&, auto& hero, auto&) {
             engine::SceneObject& other = hero.scene().createObject("Other");
             other.transform().setPosition({0, -7, 0});
             // Passing false keeps the local position (1, 0) and lets the world position change:
             // under a parent at (0, -7) the hero lands at (1, -7).
             hero.transform().setParent(&other.transform(), false);
         },
         {1, -7},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshScene();
        engine::SceneObject& parent = object("Parent", {0, 0});
        engine::SceneObject& hero = object("Hero", {1, 0}, &parent);
        auto* body = hero.addComponent<engine::Body2D>();
        // A kinematic body does not fall, so the second step leaves the body where the write put
        // it.
        body->setBodyType(BodyType::Kinematic);
        hero.addComponent<engine::BoxCollider>()->setSize({0.5f, 0.5f});
        // This step comes before the write so that the shape already stands at its old place.
        // Otherwise the test would check creation at a pose, not a teleport.
        step();
        c.write(parent, hero, *body);
        // The Box2D shape itself stands at the new place: a point query finds it there.
        engine::Collider* hit = world->overlapPoint(c.expected);
        // The query runs before the next step, so it has to pick up pending transform writes
        // itself. With a stale shape it would find nothing at the new place.
        EXPECT_EQ(hit, hero.getComponent<engine::Collider>());
        step();
        EXPECT_NEAR(body->position().x, c.expected.x, 1e-5f);
        EXPECT_NEAR(body->position().y, c.expected.y, 1e-5f);
        EXPECT_NEAR(body->rotation(), c.expectedDegrees, 1e-3f);
        Vec3 p = hero.transform().position();
        EXPECT_NEAR(p.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(p.y, c.expected.y, 1e-5f);
    }
}

TEST_F(PhysicsTest, TeleportKeepsVelocityAndWakesTheBody) {
    engine::Body2D* moving = boxBody("Moving", {0, 0}, BodyType::Dynamic);
    moving->setGravityScale(0);
    moving->setVelocity({2, 0});
    engine::Body2D* resting = boxBody("Resting", {0, -5}, BodyType::Dynamic);
    step();
    // The body is put to sleep by hand, as one step is too short for it to come to rest by itself.
    // The assertion makes sure the wake-up below is not passed by a body that never slept.
    resting->sleep();
    ASSERT_TRUE(resting->isSleeping());
    moving->gameObject().transform().setPosition({5, 5, 0});
    resting->gameObject().transform().setPosition({5, -5, 0});
    step();
    // The body is set to x = 5 and then moves on for one step at its old speed: 5 + 2 × 0.02 =
    // 5.04.
    EXPECT_NEAR(moving->position().x, 5.04f, 1e-4f);
    EXPECT_EQ(moving->velocity(), (Vec2{2, 0}));
    EXPECT_FALSE(resting->isSleeping());
    EXPECT_LT(resting->position().y, -5.0f);  // gravity acts again
}

TEST_F(PhysicsTest, WriteBackRespectsParentsAndKeepsDepthAndTilt) {
    engine::SceneObject& parent = object("Parent", {5, 5});
    parent.transform().setEulerAngles({0, 0, 90});
    // Turn and scale together make a wrong conversion visible. Seen from this parent, the world
    // point (5, 7) is the local point (1, 0): 2 units up, turned back by 90 degrees and halved.
    parent.transform().setLocalScale({2, 2, 1});
    engine::SceneObject& hero = object("Hero", {5, 7}, &parent);
    // The depth of 3 has no counterpart in the 2D simulation, so the write-back has to keep it
    // from the transform and change x and y alone.
    hero.transform().setPosition({5, 7, 3});
    auto* body = hero.addComponent<engine::Body2D>();
    hero.addComponent<engine::CircleCollider>();
    step(5);
    Vec3 p = hero.transform().position();
    EXPECT_NEAR(p.x, body->position().x, 1e-5f);
    EXPECT_NEAR(p.y, body->position().y, 1e-5f);
    // The body must really have fallen; at an unchanged pose the comparisons here would pass
    // without any write-back.
    EXPECT_LT(p.y, 7.0f);
    EXPECT_FLOAT_EQ(p.z, 3.0f);
    // The local position is the world one seen from the turned, scaled parent.
    Vec3 local = parent.transform().inverseTransformPoint(p);
    EXPECT_NEAR(hero.transform().localPosition().x, local.x, 1e-4f);
    EXPECT_NEAR(hero.transform().localPosition().y, local.y, 1e-4f);
}

TEST_F(PhysicsTest, NestedBodiesEachKeepTheirOwnPose) {
    // A falling body carrying a second falling body as its child: the parent's write-back
    // must not drag the child away from its own simulated place.
    engine::Body2D* outer = boxBody("Outer", {0, 0}, BodyType::Dynamic);
    // Neither body has gravity, so over 0.2 s the outer one moves 0.2 to the right and the inner
    // one 0.2 down, from 5 to 4.8.
    outer->setGravityScale(0);
    outer->setVelocity({1, 0});
    engine::SceneObject& innerObject = object("Inner", {0, 5}, &outer->gameObject());
    auto* inner = innerObject.addComponent<engine::Body2D>();
    innerObject.addComponent<engine::CircleCollider>();
    inner->setGravityScale(0);
    inner->setVelocity({0, -1});
    step(10);
    EXPECT_NEAR(outer->position().x, 0.2f, 1e-4f);
    EXPECT_NEAR(inner->position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(inner->position().y, 4.8f, 1e-4f);
    // The transform is checked as well as the body. Had the parent's movement dragged it along, it
    // would stand at x = 0.2 while the body was still at 0.
    EXPECT_NEAR(innerObject.transform().position().x, 0.0f, 1e-4f);
}

TEST_F(PhysicsTest, ChildBodyAtRestStaysPutWhileItsParentBodyMoves) {
    // The child is simulated on its own: the parent's pose write-back carries its transform,
    // which must be put back to where the child's body is.
    engine::Body2D* outer = boxBody("Outer", {0, 0}, BodyType::Kinematic);
    outer->setVelocity({1, 0});
    engine::SceneObject& innerObject = object("Inner", {0, 5}, &outer->gameObject());
    auto* inner = innerObject.addComponent<engine::Body2D>();
    innerObject.addComponent<engine::CircleCollider>();
    inner->setGravityScale(0);
    step(10);
    // Exact equality, because the body must not move at all. If the transform carried along by the
    // parent were taken for a teleport, the body would drift by 0.02 in each step.
    EXPECT_EQ(inner->position(), (Vec2{0, 5}));
    EXPECT_NEAR(innerObject.transform().position().x, 0.0f, 1e-5f);
    EXPECT_NEAR(outer->position().x, 0.2f, 1e-5f);
}

/// A hop by gravity scale, one pass per physics step, while a controller zeroes the velocity
/// in every step.
class Hop : public engine::Component {
public:
    // Set by the test before the routine starts or a step runs, since both use it unchecked.
    engine::Body2D* body = nullptr;
    // A record of each scale the routine sets, in order. The tests read its size as the number of
    // passes made and its final 0 as the end of the hop.
    std::vector<float> scales;
    // Clears the speed built up so far, so the velocity after a step comes from that one step's
    // gravity alone.
    void onStep() override { body->setVelocity({0, 0}); }
    engine::Routine hop() {
        float t = 1;
        while (t > 0) {
            // World gravity points down, so a negative scale lifts: -20 × -9.81 is an upward
            // acceleration of 196.2.
            body->setGravityScale(-t * 20);
            scales.push_back(body->gravityScale());
            // Repeated steps of 0.1 are not exact in floating point, so the number of passes may
            // differ by one from the ten expected. Tests should not count on an exact total.
            t -= 0.1f;
            co_await engine::nextStep();
        }
        while (t < 1) {
            t += 0.1f;
            body->setGravityScale(t * 20);
            scales.push_back(body->gravityScale());
            co_await engine::nextStep();
        }
        // Switches gravity off at the end. Recording this 0 is what ends the loop in the test
        // below.
        body->setGravityScale(0);
        scales.push_back(0);
    }
};

TEST_F(PhysicsTest, GravityScaleActsWithinEachStepAndNegativeLifts) {
    engine::Body2D* body = boxBody("Hero", {0, 0}, BodyType::Dynamic);
    body->setGravityScale(0);
    auto* hop = body->gameObject().addComponent<Hop>();
    hop->body = body;
    step();
    // Starting the routine runs it up to its first wait, so the scale is already -20 and the
    // record is not empty when the loop condition reads its last entry.
    hop->startRoutine(hop->hop());
    std::vector<float> heights{body->position().y};
    std::vector<float> speeds;
    // The limit of 40 ends the loop if the routine never finishes; a whole hop takes about 20
    // steps.
    for (int i = 0; i < 40 && hop->scales.back() != 0; ++i) {
        // Read before the frame, because the routine resumes during it and has set the next scale
        // by the time it returns. The first step runs at -20 and ends with a speed of 9.81 × 20 ×
        // 0.02 = 3.924.
        float scale = body->gravityScale();
        engine.runFrame(0.02f);
        speeds.push_back(body->velocity().y);
        heights.push_back(body->position().y);
        // The step used the scale in force when it began, starting from zero velocity.
        EXPECT_NEAR(speeds.back(), -9.81f * scale * 0.02f, 1e-4f) << "step " << i;
    }
    // Stops the test if the hop was cut short, since the checks below read the height at index 10.
    ASSERT_GE(speeds.size(), 20u);
    EXPECT_GT(heights[10], heights[0]);      // rose while the scale was negative
    EXPECT_LT(heights.back(), heights[10]);  // and came down again
    EXPECT_EQ(hop->scales.front(), -20.0f);
}

TEST_F(PhysicsTest, RoutinesWaitingForAStepGetOnePassPerStep) {
    engine::Body2D* body = boxBody("Hero", {0, 0}, BodyType::Dynamic);
    auto* hop = body->gameObject().addComponent<Hop>();
    hop->body = body;
    hop->startRoutine(hop->hop());
    // The first pass happens in startRoutine itself, before any step has run.
    ASSERT_EQ(hop->scales.size(), 1u);
    engine.runFrame(0.06f);  // three steps in one frame
    // One pass from the start plus one for each of the three steps in the frame. A routine resumed
    // once per frame would have made just 2.
    EXPECT_EQ(hop->scales.size(), 4u);
}

TEST_F(PhysicsTest, BouncinessDecidesTheSpeedKeptOffAWall) {
    struct Case {
        float bounciness;
        float expectedVx;
    };
    for (Case c : {Case{1, -5}, Case{0.5f, -2.5f}, Case{0, 0}}) {
        SCOPED_TRACE(c.bounciness);
        freshScene();
        // The wall's near face is at x = 2.5 and the ball has a radius of 0.25, so they touch
        // after 2.25 units, or 0.45 s at speed 5. The 50 steps below last 1 s, which leaves time
        // for the rebound.
        auto* wall = object("Wall", {3, 0}).addComponent<engine::BoxCollider>();
        wall->setSize({1, 10});
        wall->setMaterial({0, c.bounciness});
        engine::SceneObject& ball = object("Ball", {0, 0});
        auto* body = ball.addComponent<engine::Body2D>();
        body->setGravityScale(0);
        auto* circle = ball.addComponent<engine::CircleCollider>();
        circle->setRadius(0.25f);
        // Ball and wall get the same bounciness, so the test does not depend on which of the two
        // the contact prefers.
        circle->setMaterial({0, c.bounciness});
        body->setVelocity({5, 0});
        step(50);
        EXPECT_NEAR(body->velocity().x, c.expectedVx, 0.05f);
        EXPECT_NEAR(body->velocity().y, 0.0f, 1e-3f);
    }
}

TEST_F(PhysicsTest, MassIsTheBodysOwnWhateverTheColliderSize) {
    struct Case {
        float mass;
        Vec2 size;
        float expectedSpeed;
    };
    // The 4 × 4 box has 16 times the area but the same mass, so an impulse of 2 must still give it
    // a speed of 2. With mass 4 the same impulse gives 0.5.
    for (Case c : {Case{1, {1, 1}, 2}, Case{1, {4, 4}, 2}, Case{4, {1, 1}, 0.5f}}) {
        freshScene();
        engine::Body2D* body = boxBody("Crate", {0, 0}, BodyType::Dynamic, c.size);
        body->setGravityScale(0);
        body->setMass(c.mass);
        step();
        body->addForce({2, 0}, engine::ForceMode::Impulse);
        // An impulse changes the velocity at once, so it is checked without a step in between.
        EXPECT_NEAR(body->velocity().x, c.expectedSpeed, 1e-5f);
        // Clears the speed from the impulse so that the next check measures the force alone: 2 ×
        // 0.02 / mass, which is 0.04 for mass 1 and 0.01 for mass 4.
        body->setVelocity({0, 0});
        body->addForce({2, 0});  // a force of 2 over one step of 0.02 s
        step();
        EXPECT_NEAR(body->velocity().x, c.expectedSpeed * 0.02f, 1e-5f);
    }
}

TEST_F(PhysicsTest, FrozenRotationNeverTurns) {
    engine::Body2D* body = boxBody("Crate", {0, 0}, BodyType::Dynamic);
    body->setGravityScale(0);
    body->setFreezeRotation(true);
    // A spin written after freezing must have no effect either, so the test covers both a direct
    // write and a collision.
    body->setAngularVelocity(90);
    // An off-centre hit from a moving box would turn a free body.
    engine::Body2D* bullet = boxBody("Bullet", {-3, 0.45f}, BodyType::Dynamic, {0.2f, 0.2f});
    bullet->setGravityScale(0);
    // The gap between the boxes is 2.4 units, which takes 0.12 s at this speed. The hit falls in
    // about the sixth of the 30 steps.
    bullet->setVelocity({20, 0});
    step(30);
    EXPECT_EQ(body->rotation(), 0.0f);
    EXPECT_GT(body->position().x, 0.0f);  // it was hit
}

TEST_F(PhysicsTest, KinematicBodyIgnoresGravityAndForces) {
    engine::Body2D* body = boxBody("Lift", {0, 0}, BodyType::Kinematic);
    body->setVelocity({0, 1});
    // On a dynamic body this push would show up at once in x. The movement up by 1 × 0.2 s = 0.2
    // must come from the velocity alone.
    body->addForce({100, 0});
    step(10);
    EXPECT_NEAR(body->position().x, 0.0f, 1e-6f);
    EXPECT_NEAR(body->position().y, 0.2f, 1e-5f);
}

TEST_F(PhysicsTest, UnsimulatedBodyLeavesCollisionsAndTriggers) {
    engine::BoxCollider* box = zone("Zone", {0, 0}, {2, 2});
    record(box->gameObject());
    engine::Body2D* hero = boxBody("Hero", {0, 0}, BodyType::Dynamic, {0.5f, 0.5f});
    hero->setGravityScale(0);
    step();
    hero->setSimulated(false);
    // The exit arrives with the call itself, before another step runs. A handler may therefore be
    // called from within setSimulated.
    EXPECT_EQ(hooksOf("Zone"), "enter stay exit");
    EXPECT_EQ(world->overlapPoint({0, 0}, engine::layerBit(0)), box);
    step(2);
    // Two more steps add nothing: the body has left the simulation, so there is neither another
    // stay nor a second exit.
    EXPECT_EQ(hooksOf("Zone"), "enter stay exit");
    hero->setSimulated(true);
    step();
    // Coming back counts as a new contact, and a single step delivers both its enter and its first
    // stay.
    EXPECT_EQ(hooksOf("Zone"), "enter stay exit enter stay");
}

TEST_F(PhysicsTest, WorldGravityCanBeSetPerScene) {
    world->setGravity({0, 0});
    engine::Body2D* body = boxBody("Crate", {0, 0}, BodyType::Dynamic);
    step(5);
    EXPECT_EQ(body->position(), (Vec2{0, 0}));
    // Gravity is changed while the body is already in the world and at rest, and it must take
    // effect without the body being created again or woken by hand.
    world->setGravity({2, 0});
    step(5);
    EXPECT_GT(body->position().x, 0.0f);
}

}  // namespace
}  // namespace physics_test
